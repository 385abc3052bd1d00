/*
 * Throws the main camera about its resting place in short random jolts and puts it back after a
 * set time. A start clears the three named timers, makes the first jolt at once and leaves the
 * others to a repeating timer. CameraEffect passes requests to the shaker that last registered
 * itself.
 */
#include "board/camera_shake.h"
#include "base/random.h"
#include "engine/draw/camera.h"
#include "engine/scene/stage.h"

namespace sb {
namespace {

constexpr std::string_view kStep = "ShakeCam";
constexpr std::string_view kStop = "StopShake";
constexpr std::string_view kReposition = "Reposition";

// From a half to one, either way.
float RandomReach() {
  const float value = Random::Value();
  // 0.8 stays 0.8, and 0.3 becomes -0.8.
  return value > 0.5f ? value : -(value + 0.5f);
}

}  // namespace

void CameraShake::OnCreated() { originalPos = Stage::MainCamera()->LocalPosition(); }

void CameraShake::OnStarted() { CameraEffect::CameraFX = this; }

void CameraShake::DoCameraShake(ShakeOptions shakeOption) {
  DoTimedCameraShake(shakeOption, baseShakeTime * static_cast<float>(shakeOption));
}

void CameraShake::DoTimedCameraShake(ShakeOptions shakeOption, float shakeTime) {
  Stop(kStep);
  Stop(kStop);
  // A reposition left over from the last shake would pull the view back in the middle of this one.
  Stop(kReposition);
  amplitude = baseShakeDist * static_cast<float>(shakeOption);
  decreaseStep = 0;
  stepCounter = 0;
  ShakeCam();
  Every(kStep, baseShakeTime, baseShakeTime, [this] { ShakeCam(); });
  After(kStop, shakeTime, [this] { StopShake(); });
}

void CameraShake::DoDecreasingCameraShake(ShakeOptions shakeOption, float shakeTime) {
  DoTimedCameraShake(shakeOption, shakeTime);
  // Set after the call, which resets it to zero. An amplitude of 0.1 over 0.4 seconds, in jolts of
  // 0.04, loses 0.01 with each jolt.
  if (shakeTime > 0) decreaseStep = amplitude * baseShakeTime / shakeTime;
}

void CameraShake::ShakeCam() {
  const float reach = amplitude - decreaseStep * static_cast<float>(stepCounter++);
  const Vec2 direction{RandomReach(), RandomReach()};
  jolt.Kill();
  jolt = Stage::MainCamera()->MoveLocalTo(originalPos + direction * reach, baseShakeTime);
}

void CameraShake::StopShake() {
  Stop(kStep);
  jolt.Kill();
  Stage::MainCamera()->SetLocalPosition(originalPos);
  decreaseStep = 0;
  // Once more when the last jolt would have ended.
  After(kReposition, baseShakeTime, [this] { Stage::MainCamera()->SetLocalPosition(originalPos); });
}

void CameraEffect::Shake(ShakeOptions power) {
  if (CameraFX) CameraFX->DoCameraShake(power);
}

}  // namespace sb
