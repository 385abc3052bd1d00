/*
 * Ties an action to the card that caused it: GuardByCaster notes the caster and its card data when
 * the action is made, and HasLostItsCaster compares them with the present state later.
 */
#include "battle/battle_action.h"

#include "board/card/card_script.h"

namespace sb {

void BattleAction::GuardByCaster(bool checkIfCasterInPlay, CardScript* caster) {
  checkIfCasterStillInPlay = checkIfCasterInPlay;
  casterCard = caster;
  casterCardRaw = caster ? caster->rawCardData : nullptr;
}

bool BattleAction::HasLostItsCaster() const {
  if (!checkIfCasterStillInPlay) return false;
  // With the guard on, a null caster counts as lost.
  return !casterCard || !casterCard->IsInPlay() || casterCard->rawCardData != casterCardRaw;
}

bool BattleAction::IsMove() const {
  using enum BattleActionType;
  return actionType == attack || actionType == playCardFromHand ||
         actionType == playActiveAbility || actionType == endTurn ||
         actionType == remotePlayerAction;
}

}  // namespace sb
