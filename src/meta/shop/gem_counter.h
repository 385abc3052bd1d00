// A sum of gems or gold that counts its way to a new value.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class Text;

class GemCounter : public Component {
 public:
  Text* gemCounterText = nullptr;
  float timeToUpdateCounter = 1;

  // At once, unless it is counting to that value already.
  void UpdateGemCounter(int value);
  void UpdateGemCounter(int oldValue, int newValue);
  void SetGemValue(float value);
  // On kAboveShadeLayer it stays bright over any popup.
  void SetLayer(int layer);

 private:
  Tween animHandler;
  int countingTo = 0;
};

// 2.2 x 0.66. Without an icon it shows the gem.
GemCounter* BuildGemCounter(Node* parent, std::string name, Vec2 at, Picture icon = {});

}  // namespace sb
