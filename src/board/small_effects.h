// Ornaments that animate themselves, for any scene.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

class Particles;

// Brings an object home to its parent's origin, and there swaps it for another.
class MoveAnimator : public Component {
 public:
  Node* movingObject = nullptr;
  float timeToMove = 0;
  std::optional<Ease> moveEase;  // Without one the object only waits.
  Node* spawnOnEnd = nullptr;    // May be null.

 private:
  void OnStarted() override;
  void CompleteMove();
};

// Parts that fade together without sharing a parent.
class FadeableElement : public Component {
 public:
  std::vector<Node*> textElements, spriteElements;

  void SetElementAlpha(float targetAlpha, float fadeTime);
};

// Fades in and out for as long as it is switched on.
class FlickeringSprite : public Component {
 public:
  Node* targetSprite = nullptr;
  float loopDuration = 1;

 private:
  void OnEnabled() override;
  void OnDisabled() override { loopingTween.Kill(); }

  Tween loopingTween;
};

// Swings its node between two angles.
class SwipeMove : public Component {
 public:
  float lifeTime = 1;  // Of one swing.
  float startRot = 0;
  float targetRot = 0;

 private:
  void OnStarted() override;
};

// A creature that circles, beating its wings, for as long as it is switched on.
class DragonAnimator : public Component {
 public:
  Node* mainAnimation = nullptr;  // The hub that it circles.
  Node* subAnimation = nullptr;   // The creature, a child of the hub, seen from above.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// For trying effects out: the keys 1 to 5 each play one.
class ParticlesPlayback : public Component {
 public:
  std::array<Particles*, 5> particles{};

 private:
  void OnStarted() override { currentGO = particles.front(); }
  void OnFrame() override;

  Particles* currentGO = nullptr;
};

}  // namespace sb
