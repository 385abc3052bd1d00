// A mine's digging time and reward, where the mine is a prize.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sb {

class Text;

// Minutes below an hour, and from there on the nearest whole hour: "30m", "2h".
std::string DiggingTimeText(int minutes);

class BasicMineDisplay : public Component {
 public:
  Text* timeText = nullptr;
  Text* awardText = nullptr;

  void SetTimeText(int timeMin);
};

}  // namespace sb
