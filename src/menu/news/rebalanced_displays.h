// A card and a warlord's skill as a balance notice shows them, with their changed parts marked.
#pragma once

#include <vector>

#include "cards/faces/basic_card_script.h"
#include "cards/faces/power_to_display.h"

namespace sb {

enum class BalanceChangeType;

class RebalancedCardDisplay : public BasicCardScript {
 public:
  Node* changedCost = nullptr;
  Node* changedAttack = nullptr;
  Node* changedHealth = nullptr;
  Node* changedDesc = nullptr;
  Node* changedName = nullptr;
  Node* changedRace = nullptr;
  Node* changedRarity = nullptr;
  Node* changedArt = nullptr;

  void DisplayChanges(const std::vector<BalanceChangeType>& changes);
};

class RebalancedSkillSlot : public PowerToDisplay {
 public:
  Node* changedCost = nullptr;
  Node* changedName = nullptr;
  Node* changedDesc = nullptr;
  Node* changedArt = nullptr;
  Node* changedLevel = nullptr;
  Text* unlockLevelText = nullptr;

  void DisplayChanges(const std::vector<BalanceChangeType>& changes);
  void SetupUnlockLevel(int level);
};

}  // namespace sb
