/*
 * Turns the screen's ratio, held between the two limits, into a camera scale and a 0 to 1 measure
 * of squareness, both published in GameStaticData. Measure has to run before SetupBorders and
 * before CamResAdapter, since both read what it publishes.
 */
#include "menu/scene/resolution_manager.h"

#include <algorithm>

#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"

namespace sb {
namespace {

constexpr float kWidestHalfHeight = 5;
constexpr float kHalfHeightRange = GameStaticData::normalCamSize - kWidestHalfHeight;

}  // namespace

float ResolutionManager::GetCurrentScreenRatio() {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Rect ResolutionManager::UsableView() {
  const float ratio = std::min(GetCurrentScreenRatio(), maxRatio);
  // Between the limits height * ratio comes to 2 * normalCamSize * minRatio, a constant width.
  // Below minRatio the height stays at its greatest and the width shrinks with the ratio.
  const float height = 2 * GameStaticData::normalCamSize * minRatio / std::max(ratio, minRatio);
  return {.size = {height * ratio, height}};
}

float ResolutionManager::GetCappedScreenRatio() {
  const float ratio = GetCurrentScreenRatio();
  if (ratio > maxRatio) {
    Log::Info("DesiredRatio {} adjusted to predefined maxRatio {}", ratio, maxRatio);
    // Only a screen that is too wide asks for borders; one that is too narrow is just held at the
    // limit.
    GameStaticData::outOfBounds = true;
    return maxRatio;
  }
  if (ratio < minRatio) {
    Log::Info("DesiredRatio {} adjusted to predefined minRatio {}", ratio, minRatio);
    return minRatio;
  }
  return ratio;
}

void ResolutionManager::SetupBorders() {
  if (GameStaticData::outOfBounds) {
    if (outOfBounds || !outOfBoundsPrefab) return;
    Log::Warning("Setting up out of bounds borders");
    outOfBounds = outOfBoundsPrefab(node);
  } else if (outOfBounds) {
    Log::Info("Removing out of bounds borders");
    outOfBounds->Destroy();
  }
}

void ResolutionManager::Measure() {
  // Comes first, because GetDesiredRatio divides by it: minRatio gives 1, and maxRatio about 0.75.
  cappedRatio = GetCappedScreenRatio();
  GameStaticData::camResAdjust = GetDesiredRatio();
  const float halfHeight = GameStaticData::normalCamSize * GameStaticData::camResAdjust;
  // 1 at minRatio, where the half height is normalCamSize, and 0 where it is 5.
  GameStaticData::aspectAdjustNorm = (halfHeight - kWidestHalfHeight) / kHalfHeightRange;
}

void ResolutionManager::OnCreated() {
  Measure();
  SetupBorders();
  Screen::SetTargetFrameRate(Device::Current().IsMobilePlatform() ? targetFPSAndroid
                                                                  : targetFPSIos);
}

void CamResAdapter::OnCreated() {
  for (Camera* camera : sceneCams) {
    camera->SetHalfHeight(GameStaticData::normalCamSize * GameStaticData::camResAdjust);
  }
}

}  // namespace sb
