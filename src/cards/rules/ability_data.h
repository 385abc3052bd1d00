// The context of one firing of a card's rule, which all the steps of that firing read.
#pragma once

#include "battle/action_priority.h"
#include "cards/model/damage_info.h"

namespace sb {

struct AbilityData {
  CardScript* thisCard = nullptr;    // Whose rule fired; for a trait card, its warlord.
  CardScript* actingCard = nullptr;  // The card played, drawn or dead, the attacker, the healer.
  CardScript* targetCard = nullptr;  // What that card aimed at, if anything.
  bool isPlayerTurn = false;
  DamageInfo damageInfo{};
  bool whileInPlay = false;  // An aura is being brought up to date.
  ActionPriority priority = ActionPriority::Player;

  AbilityData GetAbilityInstance() const { return *this; }
};

}  // namespace sb
