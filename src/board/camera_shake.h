// Shakes the view for an impact. A new shake takes the place of one that is running.
#pragma once

#include "base/math.h"
#include "board/shake_options.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class CameraShake : public Component {
 public:
  float baseShakeDist = 0.014f;  // For each unit of strength.
  float baseShakeTime = 0.04f;   // Of one jolt.

  void DoCameraShake(ShakeOptions shakeOption);
  void DoTimedCameraShake(ShakeOptions shakeOption, float shakeTime);
  void DoDecreasingCameraShake(ShakeOptions shakeOption, float shakeTime);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void ShakeCam();
  void StopShake();

  Vec2 originalPos{0, 0};  // Where the view rests: where it stood when the shaker was made.
  float amplitude = 0;
  float decreaseStep = 0;
  int stepCounter = 0;
  Tween jolt;
};

// For what has no way to the battle. It does nothing in a scene without a CameraShake.
struct CameraEffect {
  static inline Ref<CameraShake> CameraFX;
  static void Shake(ShakeOptions power);
};

// Shakes the view as it appears.
class ShakeCameraEffect : public Component {
 public:
  ShakeOptions Power = ShakeOptions::small;

 private:
  void OnStarted() override { CameraEffect::Shake(Power); }
};

}  // namespace sb
