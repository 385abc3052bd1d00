// Shakes the view for an impact.
#pragma once

#include "board/shake_options.h"
#include "engine/scene/component.h"

namespace sb {

class CameraShake : public Component {
 public:
  void DoCameraShake(ShakeOptions shakeOption);
  void DoTimedCameraShake(ShakeOptions shakeOption, float shakeTime);
  void DoDecreasingCameraShake(ShakeOptions shakeOption, float shakeTime);
};

}  // namespace sb
