// One place in the mine panel: a mine that the player owns, or a lock.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sb {

class Text;
class Toggle;
struct OnlineMineData;

class MineSlot : public Component {
 public:
  Node* lockImage = nullptr;
  Node* unlockedGroup = nullptr;
  Node* activeImage = nullptr;
  Text* rewardText = nullptr;
  Text* timeText = nullptr;
  Toggle* toggle = nullptr;

  // Null for a locked slot.
  const std::shared_ptr<OnlineMineData>& mineData() const { return mine; }
  // While any mine is being dug, none can be selected.
  void DisplayMine(std::shared_ptr<OnlineMineData> ownedMine, const OnlineMineData* currentMine);

 private:
  void ShowText(bool activeMine);

  std::shared_ptr<OnlineMineData> mine;
};

}  // namespace sb
