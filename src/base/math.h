// Points, rectangles and colours.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "base/json_fwd.h"

namespace sb {

using Vec2 = glm::vec2;

struct Rect {
  Vec2 centre{};
  Vec2 size{};

  Vec2 Min() const { return centre - size / 2.0f; }
  Vec2 Max() const { return centre + size / 2.0f; }
  bool Contains(Vec2 point) const {
    const Vec2 distance = glm::abs(point - centre) * 2.0f;
    return distance.x < size.x && distance.y < size.y;
  }
  bool Overlaps(const Rect& other) const {
    const Vec2 apart = glm::abs(centre - other.centre) * 2.0f;
    return apart.x < size.x + other.size.x && apart.y < size.y + other.size.y;
  }
};

// The corners of a box that may be turned, in order around it.
using Corners = std::array<Vec2, 4>;

// Two turned boxes overlap unless an edge of one of them separates them; boxes that only touch do
// not.
bool Overlap(const Corners& a, const Corners& b);

// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Not clamped: an ease that overshoots passes beyond `to`.
inline float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

// The size of a list as the int that game rules count in.
template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

// [x, y]
void ReadJson(const JsonCursor& json, Vec2& value);
void WriteJson(Json& json, Vec2 value);
// "#rrggbb" or "#rrggbbaa"
void ReadJson(const JsonCursor& json, Color& value);

}  // namespace sb
