/*
 * Stretches, turns and places a line between a remembered start and a moving cross, either at once
 * or over time by a tween.
 */
#include "battle/input/aiming_line.h"

#include <glm/trigonometric.hpp>

#include "engine/draw/sprite.h"

namespace sb {

void AimingLine::StartTrackingFrom(Vec2 pos) {
  KillTweens();
  start = pos;
  PointAt(pos);
  SetActive(true);
}

void AimingLine::StopTracking() {
  KillTweens();
  SetActive(false);
}

void AimingLine::PointAt(Vec2 pos) {
  const Vec2 back = start - pos;
  redCross->SetWorldPosition(pos);
  // The middle of the line lies halfway: from (0, 0) to (3, 4) that is (1.5, 2), with length 5.
  redLine->SetWorldPosition(pos + back / 2.0f);
  redLine->SetScale({1, glm::length(back) / redLine->Size().y});
  redLine->SetRotation(-glm::degrees(std::atan2(back.x, back.y)));
}

Tween AimingLine::SweepTo(Vec2 pos, float seconds) {
  return Tween::Number(this, 0, 1, seconds,
                       [this, pos](float share) { PointAt(Lerp(start, pos, share)); });
}

}  // namespace sb
