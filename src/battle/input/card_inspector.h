// What the player looks at without making a move: the enlarged card with its keyword boxes, the
// skill panel of the selected unit, and the sizes of the decks and of the other hand.
#pragma once

#include "battle/battle_concern.h"

namespace sb {

class BattleCardDisplay;
class CardScript;
class TraitDefinitionDisplay;

class CardInspector : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  BattleCardDisplay* cardToDisplay = nullptr;
  TraitDefinitionDisplay* cardToDisplayAbilities = nullptr;
  CardScript* cardSelected = nullptr;  // Whose ability the skill panel shows.
  bool waitingToResolveActiveAbilityFlag = false;

  void DisplayCard(CardScript* card, bool displayY);
  // Whatever the state of the battle, and with the keyword boxes.
  void HideEnlargedCard();

  void DisplayActiveAbility(CardScript* card);
  void HideActiveAbility();
  bool TryUsingActiveAbility();

  void ShowEnemyHandSize();
  void ShowDeckSize(bool isPlayerY);
  void StopShowDeckSize();
  bool CanShowCemetery() const;
};

}  // namespace sb
