// The player's mines, in the main menu's quest popup.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace sb {

struct OnlineMineData;

class MineManager : public Component {
 public:
  void DisplayMines(const std::vector<std::shared_ptr<OnlineMineData>>& availableMines,
                    const std::shared_ptr<OnlineMineData>& currentMine);
};

}  // namespace sb
