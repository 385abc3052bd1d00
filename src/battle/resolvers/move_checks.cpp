/*
 * Decides whether a queued attack, play or ability may still be carried out. Each of the three
 * tests begins with IsMadeInTurn, which also establishes that there is an acting card, so the
 * conditions after it may dereference that card and must stay behind it. A play also goes through
 * HasLegalTarget, which relies on TakesTarget to know whether a target matters at all.
 */
#include "battle/resolvers/move_checks.h"

#include <cmath>

#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// A move made before the end of the turn was asked for still counts.
bool IsMadeInTurn(const BattleManager& manager, const BattleAction& move) {
  const bool side = move.isPlayer;
  // The grace while the turn end resolves holds for the player's side only.
  return move.actingCard && move.actingCard->isPlayer == side && manager.playerTurnFlag == side &&
         (manager.MayAct(side) || (side && manager.resolvingTurnEndFlag));
}

// `canAct` cannot tell: it is off from the moment that the unit is picked up.
bool IsPoisedToAct(const CardScript& unit) {
  // Attacks and abilities share this test, so a unit that has attacked this turn cannot use its
  // ability either.
  return unit.cardState == CardStateOptions::inPlayAttacking && unit.attacksThisTurn == 0 &&
         !unit.summonSickness && !unit.root && unit.cardType() != CardTypeOptions::building;
}

bool HasLegalTarget(BattleManager& manager, const BattleAction& move) {
  const CardScript* card = move.actingCard;
  const CardScript* target = move.targetCard;
  // A card that takes no target passes even if the move names one.
  if (!TakesTarget(manager, card)) return true;
  if (card->rawCardData->IsSpell()) return manager.IsValidSpellTarget(card, target);
  if (!target) return manager.IsPlayedByPointer(move.isPlayer);
  return target->IsInPlay() && card->rawCardData->IsValidTarget(card, target);
}

}  // namespace

bool IsLegalAttack(BattleManager& manager, const BattleAction& move) {
  const CardScript* attacker = move.actingCard;
  return IsMadeInTurn(manager, move) && IsPoisedToAct(*attacker) && attacker->currentAttack() > 0 &&
         !attacker->currentCantAttack() &&
         manager.IsValidAttackTarget(attacker, move.targetCard, false);
}

bool IsLegalPlay(BattleManager& manager, const BattleAction& move) {
  // Comparisons with NaN would go wrong later on the board, so a position must be finite.
  return IsMadeInTurn(manager, move) && std::isfinite(move.targetPosition.x) &&
         std::isfinite(move.targetPosition.y) &&
         manager.GetPlayerHand(move.isPlayer)->GetIndexOfCard(move.actingCard) >= 0 &&
         manager.CanPlayCard(move.actingCard, false, false, true) && HasLegalTarget(manager, move);
}

bool IsAbilityReady(BattleManager& manager, const BattleAction& move) {
  const CardScript* unit = move.actingCard;
  return IsMadeInTurn(manager, move) && IsPoisedToAct(*unit) && unit->hasActiveAbility &&
         unit->GetActiveAbility() && manager.ReadyToUseActiveAbility(unit, move.isPlayer, false);
}

bool TakesTarget(BattleManager& manager, const CardScript* card) {
  if (card->cardType() == CardTypeOptions::targetedSpell) return true;
  // A targeted minion with nothing valid to aim at counts as untargeted and can still be played. A
  // targeted spell has no such way out.
  return card->cardType() == CardTypeOptions::minion && card->targeted() &&
         manager.IsThereValidUnitTarget(card);
}

}  // namespace sb
