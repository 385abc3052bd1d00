// The cross that marks what is aimed at, and the line that leads to it.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class Sprite;

class AimingLine : public Component {
 public:
  Node* redCross = nullptr;
  Sprite* redLine = nullptr;  // Upright, with its foot at the cross.

  void StartTrackingFrom(Vec2 pos);
  void StopTracking();
  bool IsWhileTargeting() const { return IsActive(); }

  void PointAt(Vec2 pos);
  Tween SweepTo(Vec2 pos, float seconds);

 private:
  Vec2 start{0, 0};
};

}  // namespace sb
