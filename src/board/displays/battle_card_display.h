// The enlarged view of a card in play, with its enchantments listed below it.
#pragma once

#include <vector>

#include "cards/faces/basic_card_script.h"

namespace sb {

class CardScript;
struct CardEffect;

// One row of the list.
class CardEffectItem : public Component {
 public:
  Text* enchanterText = nullptr;
  Text* effectText = nullptr;

  void LoadEffect(const CardEffect& effect);
};

class BattleCardDisplay : public BasicCardScript {
 public:
  Node* disenchantedText = nullptr;
  std::vector<CardEffectItem*> cardEffectSlots;
  float offsetPerEffect = 0.23f;  // How far the view rises for each row.
  CardScript* cardDisplayed = nullptr;

  bool IsCardDisplayed(const CardScript* card) const { return card && card == cardDisplayed; }
  // Draws the card, with a warlord's chosen ability, and makes it the one displayed.
  void SetCard(CardScript* card, int activeAbilityIndex);
  // A negative offset puts the view on the side towards the middle of the board.
  void PositionDisplayCard(float minX, float xOffset);
  void DisplayCardEffects(const CardScript* thisCard);

 private:
  void UpdateWarlordAbilityText(const CardScript* card);
};

BattleCardDisplay* BuildBattleCardDisplay(Node* parent);

}  // namespace sb
