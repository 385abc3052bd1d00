// The battle's layout values that differ between a phone and a desktop. Read from
// content/tuning/devices.json.
#pragma once

#include "base/fields.h"
#include "base/math.h"

namespace sb {

struct VarsDevice {
  float cardInHandShownScale = 1.1f;

  // The enlarged card and its keyword boxes.
  float displayCardXOffset = 0;
  float displayCardMinX = 0;
  float displayAbilitiesXOffset = 0;
  float displayAbilitiesYOffset = 0;
  Vec2 openTraitBoxSize{};  // A scale.

  float unitYOffsetAdjFactor = 0;  // Raises the board by this times aspectAdjustNorm.

  // Dragging and aiming.
  float minYtoMove = -2.5f;
  float moveCardYOffset = 0.7f;
  float targetYOffset = 0.7f;

  SB_FIELDS(cardInHandShownScale, displayCardXOffset, displayCardMinX, displayAbilitiesXOffset,
            displayAbilitiesYOffset, openTraitBoxSize, unitYOffsetAdjFactor, minYtoMove,
            moveCardYOffset, targetYOffset)
};

}  // namespace sb
