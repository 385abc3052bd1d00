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
  // Closes what shows a card that is leaving its place.
  void Forget(const CardScript* card);

  void DisplayActiveAbility(CardScript* card);
  void HideActiveAbility();
  bool TryUsingActiveAbility();

  void ShowEnemyHandSize();
  void ShowDeckSize(bool isPlayerY);
  void StopShowDeckSize();
  // Once a frame while the button is up.
  void HideSizes();
  bool CanShowCemetery() const;

 private:
  void ShowEnlargedCard(CardScript* card);
  bool IsIdleInBattle() const;

  bool showingDeckSize = false;
};

}  // namespace sb
