// Fits a scene to the screen. The view keeps its width from 4:3 to 16:9 and changes its height; a
// wider screen gets borders at the sides.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

class Camera;

// Measures the screen when it is created and publishes the result in GameStaticData.
class ResolutionManager : public Component {
 public:
  static constexpr float minRatio = 1.33f;
  static constexpr float maxRatio = 1.78f;

  int targetFPSAndroid = 60;  // With a touch screen.
  int targetFPSIos = 60;      // Elsewhere.
  std::function<Node*(Node* parent)> outOfBoundsPrefab;
  Ref<Node> outOfBounds;

  static float GetCurrentScreenRatio();
  // The part of the world between the borders. It is known before the scene's hooks have run.
  static Rect UsableView();

  // Publishes the result now, for a layout that cannot wait for the hooks.
  void Measure();
  float GetCappedScreenRatio();
  float currentCappedRatio() const { return cappedRatio; }
  float GetDesiredRatio() const { return minRatio / cappedRatio; }
  void SetupBorders();

 private:
  void OnCreated() override;

  float cappedRatio = minRatio;
};

// Reads what the ResolutionManager published, so it comes after it in the tree.
class CamResAdapter : public Component {
 public:
  std::vector<Camera*> sceneCams;

 private:
  void OnCreated() override;
};

}  // namespace sb
