// The spinner that blocks input while a request or a slow step runs. The kept one outlives scenes
// and is found by the name "BlockingOverlay".
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class BlockingOverlay : public Component {
 public:
  static inline Ref<BlockingOverlay> singletonOverlay;

  bool dontDestroy = false;
  Node* spinningIcon = nullptr;
  Node* blockingCollider = nullptr;
  Node* shade = nullptr;
  float spinDuration = 1;
  int autoStopSeconds = 35;
  bool isSpinning = false;

  // `onTimeout` runs once, just before the automatic stop. The overlay outlives its callers, so
  // pass it Guarded.
  void StartSpinning(bool blockScreen = true, bool showShade = true, bool autoStopTimer = true,
                     std::function<void()> onTimeout = {});
  void StopSpinning();

 private:
  void OnCreated() override;
  void OnStarted() override;
  Routine AutoStopSpinner();

  Tween spinningTween;
  std::function<void()> timeoutCallback;
};

// A second kept overlay removes itself, so find the one that counts by its name.
BlockingOverlay* BuildBlockingOverlay(Node* parent, bool dontDestroy = true);

}  // namespace sb
