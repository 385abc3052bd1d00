// A dimmer over the whole view: behind a popup, or fading to black between scenes. Off means
// alpha 0, and then it lets the pointer through.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class Collider;
class Sprite;

class Shade : public Component {
 public:
  Sprite* shade = nullptr;
  Collider* blocker = nullptr;  // Optional.
  float onAlphaLevel = 0.7f;
  float defaultTimeToSwitch = 0.3f;

  void SwitchShade(bool switchOn, bool useAnim);
  void SwitchShade(bool switchOn, bool useAnim, float timeToSwitch);
  void SwitchShade(bool switchOn, bool useAnim, float timeToSwitch, float targetAlpha);
  void SwitchShadeToAlpha(bool switchOn, bool useAnim, float targetAlpha);
  void SwitchBlack();
  void SwitchBlackAnim(bool switchOn = true);

 private:
  void Block(bool blocks);

  Tween currentTween;
};

}  // namespace sb
