// The enlarged view of a card in play, with its enchantments listed below it.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class CardScript;

class BattleCardDisplay : public Component {
 public:
  CardScript* cardDisplayed = nullptr;

  bool IsCardDisplayed(const CardScript* card) const { return card && card == cardDisplayed; }
  // Draws the card, with a warlord's chosen ability, and makes it the one displayed.
  void SetCard(CardScript* card, int activeAbilityIndex);
  void PositionDisplayCard(float minX, float xOffset);
  void DisplayCardEffects(const CardScript* thisCard);
};

BattleCardDisplay* BuildBattleCardDisplay(Node* parent);

}  // namespace sb
