// Every move that a side could make now.
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "opponents/available_action.h"

namespace sb {
namespace {

using Actions = std::vector<AvailableAction>;

// An untargeted card gives one action with a null target, a targeted one gives an action for each
// target that passes. A targeted card without such a target therefore adds nothing, even though
// CanPlayCard let it through.
void ListPlays(BattleManager& manager, CardScript* card, Actions& actions) {
  if (!manager.CanPlayCard(card, false, false, false)) return;
  const int cost = card->currentCost();
  if (!card->rawCardData->IsTargetedCard())
    return actions.push_back({PlayerActions::playCard, card, nullptr, cost});

  const bool isSpell = card->rawCardData->IsSpell();
  for (CardScript* target : card->rawCardData->GetValidTargets(manager, card)) {
    // Spells have to pass a second test for each target; other cards rely on GetValidTargets
    // alone.
    if (isSpell && !manager.IsValidSpellTarget(card, target)) continue;
    actions.push_back({PlayerActions::playCard, card, target, cost});
  }
}

void ListAttacks(BattleManager& manager, CardScript* unit, Actions& actions) {
  if (!manager.CanAttackCard(unit, unit->isPlayer)) return;
  for (CardScript* target : manager.GetAvailableAttackTargets(unit))
    actions.push_back({PlayerActions::attack, unit, target});
}

void ListAbilityUses(BattleManager& manager, CardScript* unit, Actions& actions) {
  // This comes first because the ability is dereferenced further down.
  if (!manager.CanUseActiveAbility(unit, unit->isPlayer, false)) return;
  const int cost = unit->activeAbilityCost;
  if (!unit->GetActiveAbility()->targeted)
    return actions.push_back({PlayerActions::activeAbility, unit, nullptr, cost});

  // Starts from every unit in play and leaves the choice of targets to the check, one action for
  // each that passes.
  for (CardScript* target : manager.unitsInPlay) {
    if (!manager.IsValidActiveAbilityTarget(unit, target)) continue;
    actions.push_back({PlayerActions::activeAbility, unit, target, cost});
  }
}

}  // namespace

// The list is empty only when the side may not act. Otherwise it ends with endTurn, after the
// plays, the attacks and, for a side not played by pointer, the ability uses, so a list of one
// means that nothing else is left to do.
std::vector<AvailableAction> BattleManager::GetAvailableActions(bool isPlayer) {
  Actions actions;
  if (!MayAct(isPlayer)) return actions;

  for (CardScript* card : GetPlayerHand(isPlayer)->currentHand) ListPlays(*this, card, actions);
  const CardList units = GetUnitsInPlayList(true, true, false, isPlayer, !isPlayer);
  for (CardScript* unit : units) ListAttacks(*this, unit, actions);
  // A person's list only lights the end-turn button, which an unused ability does not hold back.
  if (!IsPlayedByPointer(isPlayer)) {
    for (CardScript* unit : units) ListAbilityUses(*this, unit, actions);
  }
  actions.push_back({PlayerActions::endTurn});
  return actions;
}

// Unlike GetAvailableActions, this does not ask MayAct and adds no endTurn, so an empty result
// means that the unit has no attack.
std::vector<AvailableAction> BattleManager::GetAvailableAttackActions(CardScript* actingCard) {
  Actions actions;
  ListAttacks(*this, actingCard, actions);
  return actions;
}

CardList BattleManager::GetAvailableAttackTargets(const CardScript* attacker) {
  // A copy, so that striking out the invalid targets leaves the board's own list whole.
  CardList targets = unitsInPlay;
  std::erase_if(
      targets, [&](const CardScript* unit) { return !IsValidAttackTarget(attacker, unit, false); });
  return targets;
}

CardScript* BattleManager::GetRandomAttackTarget(const CardScript* attacker) {
  const CardList targets = GetAvailableAttackTargets(attacker);
  // Nothing is drawn when there is no target, and the caller has to expect null.
  return targets.empty() ? nullptr : targets[GetRandomInt(0, Count(targets))];
}

}  // namespace sb
