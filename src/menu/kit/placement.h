// Where things go. The view is 17.7 wide, and from 10 (16:9) to 13.3 (4:3) high: keep a screen's
// body within the middle 17.7 x 10, and hang its bars and corners on the edges.
#pragma once

#include "base/math.h"

namespace sb::kit {

Rect View();

// The size of what must cover the view on any screen, even while the camera shakes.
inline constexpr Vec2 kBeyondTheView{100, 100};

// Points of the world, so many units in from the edges that they name.
inline Vec2 Top(float x, float inset) { return {x, View().Max().y - inset}; }
inline Vec2 Bottom(float x, float inset) { return {x, View().Min().y + inset}; }
inline Vec2 Left(float inset, float y) { return {View().Min().x + inset, y}; }
inline Vec2 Right(float inset, float y) { return {View().Max().x - inset, y}; }
inline Vec2 TopLeft(float x, float y) { return Top(View().Min().x + x, y); }
inline Vec2 TopRight(float x, float y) { return Top(View().Max().x - x, y); }
inline Vec2 BottomLeft(float x, float y) { return Bottom(View().Min().x + x, y); }
inline Vec2 BottomRight(float x, float y) { return Bottom(View().Max().x - x, y); }

// The offset of one of `count` things that stand `step` apart, centred on 0.
inline float Spread(int index, int count, float step) {
  return (index - (count - 1) / 2.0f) * step;
}

// The same for a grid, filled row by row from the top left.
inline Vec2 GridCell(int index, int columns, int rows, Vec2 step) {
  return {Spread(index % columns, columns, step.x), -Spread(index / columns, rows, step.y)};
}

}  // namespace sb::kit
