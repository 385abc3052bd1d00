// A warlord's experience, with two brighter fills that grow to show what has just been gained.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class Sprite;

// Every share runs from 0 to 1.
class LevelBar : public Component {
 public:
  Sprite* barSprite = nullptr;
  // Each lies behind the one before, so only its gain shows.
  Sprite* barUp1 = nullptr;
  Sprite* barUp2 = nullptr;

  void SetBarPercentage(float newValue);
  void HideBarUps();
  void AnimBarUp(float startPercentage, float endPercentage, float timeToScale, bool secondBar);
};

LevelBar* BuildLevelBar(Node* parent, std::string name, Rect area);

}  // namespace sb
