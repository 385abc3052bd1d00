// Whether a card may do something now. The pointer, the computer and the resolvers all ask here.
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/queue/action_pump.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/minion_manager.h"
#include "board/player_manager.h"
#include "cards/model/raw_card_script.h"
#include "engine/localization.h"

namespace sb {
namespace {

using Type = BattleActionType;

// Says no, and says why if the player is to be told.
struct Refusal {
  BattleManager& manager;
  bool showTips;

  // The result is false with or without a tip, so a caller can return it directly or put it behind
  // an "or".
  bool operator()(std::string_view tipTerm) const {
    if (showTips) manager.ShowTip(Translate(tipTerm));
    return false;
  }
};

// The script of a tutorial binds only the player.
bool TutorialForbids(const BattleManager& manager, Type move, const CardScript* card,
                     const CardScript* target = nullptr) {
  // A null target asks whether the move may begin at all, before a target is known.
  return manager.IsTutorial() && card->isPlayer &&
         !manager.tutorial->CheckIfPlayerActionPermittedInTutorial(move, card, target);
}

// This keeps the pointer from beginning a second gesture. No other mover depends on it.
bool PointerIsBusy(const BattleManager& manager, bool side) {
  return manager.IsPlayedByPointer(side) && manager.GetUIState() != UIstateOptions::normalBattle;
}

bool CanAfford(const BattleManager& manager, const CardScript* card, int cost) {
  // Mana equal to the cost is enough.
  return manager.GetPlayerManager(card->isPlayer)->unusedMana >= cost;
}

bool IsHero(const CardScript* card) { return card->cardType() == CardTypeOptions::hero; }

// What spells and active abilities have in common, before the card's own criteria.
bool IsWithinReach(const BattleManager& manager, Type move, const CardScript* card,
                   const CardScript* target) {
  // Null is turned away here, so the card's own criteria, which the callers ask afterwards, do not
  // get to see it.
  if (!target || !target->IsInPlay() || card->isPlayer != manager.playerTurnFlag) return false;
  if (TutorialForbids(manager, move, card, target)) return false;
  // Units of the same side can be reached in spite of stealth or covert; those and the bodyguards
  // only hinder the opponent.
  if (target->isPlayer == card->isPlayer) return true;
  return !target->stealth && !target->currentCovert() && !manager.HasBodyguardsForSpell(target);
}

bool IsBlocked(const BattleManager& manager, const CardScript* attacker, const CardScript* target) {
  // With a plain unit A and a blocker B on the other side, a ground attacker is refused A but may
  // attack B, while a flying one may attack both.
  if (attacker->currentFlying() || target->IsBlocker()) return false;
  // The hero can be a blocker too and is asked separately from the minions.
  return manager.GetMinionManager(target->isPlayer)->IsThereBlocker() ||
         manager.GetHero(target->isPlayer)->IsBlocker();
}

}  // namespace

bool BattleManager::CanPlayCard(const CardScript* card, bool showTips, bool initiateAction,
                                bool actionAlreadyStarted) {
  const bool side = card->isPlayer;
  // Tips are for the player only, so a check for the other side stays silent even when tips are
  // requested.
  const Refusal refuse{*this, showTips && side};
  // Only a new play has to wait for the queue. A check on a play already under way passes false
  // and is not held up by other queued actions.
  if (initiateAction && pump->Queues().HasNormalActions()) return refuse("Battle/Tips/PleaseWait");
  if (TutorialForbids(*this, Type::playCardFromHand, card)) return false;

  // A play that started in time may still finish while the end of the turn is being resolved. The
  // player's side is otherwise held to its turn on each check, the other side only when it starts
  // something.
  const bool madeBeforeTurnEnd = actionAlreadyStarted && resolvingTurnEndFlag;
  if ((side || initiateAction) && !MayAct(side) && !madeBeforeTurnEnd)
    return refuse("Battle/Tips/NotYourTurn");
  if (!CanAfford(*this, card, card->currentCost())) return refuse("Battle/Tips/NotEnoughMana");
  // Spells take no slot, so a full field does not stop them.
  if (card->rawCardData->IsUnit() && !GetMinionManager(side)->IsAvailableSlot(1))
    return refuse("Battle/Tips/NotEnoughRoom");
  // A unit that finds no target for its effect is not refused here; only a targeted spell needs
  // one in order to be played.
  if (card->cardType() == CardTypeOptions::targetedSpell && !IsThereValidSpellTarget(card))
    return refuse("Battle/Tips/NoTargetAvailable");
  return true;
}

bool BattleManager::CanAttackCard(const CardScript* card, bool isPlayerY) {
  // No tips are given here. A unit with an attack of 0 cannot attack even if it is ready to act.
  return card->isPlayer == isPlayerY && MayAct(isPlayerY) && card->canAct && card->IsInPlay() &&
         card->currentAttack() > 0 && !card->currentCantAttack() &&
         !PointerIsBusy(*this, isPlayerY) && !TutorialForbids(*this, Type::attack, card);
}

bool BattleManager::IsValidAttackTarget(const CardScript* attacker, const CardScript* target,
                                        bool showTips) {
  if (!target || attacker->isPlayer != playerTurnFlag || target->isPlayer == attacker->isPlayer)
    return false;
  if (!attacker->IsInPlay() || !target->IsInPlay()) return false;
  if (TutorialForbids(*this, Type::attack, attacker, target)) return false;
  // These refusals are silent; only the ones below explain themselves when tips are asked for.
  if (target->stealth || SuffersFear(attacker, target) || HasBodyguardsForAttack(attacker, target))
    return false;

  const Refusal refuse{*this, showTips};
  // The order decides which tip is seen: an attacker that is blocked and also faces a tainted
  // target hears about the block.
  if (IsBlocked(*this, attacker, target)) return refuse("Battle/Tips/AttackBlock");
  if (IsHero(attacker) && target->currentTainted()) return refuse("Battle/Tips/CantAttackTainted");
  if (IsHero(target) && attacker->currentCoward()) return refuse("Battle/Tips/CantAttackCoward");
  // A rooted attacker has no valid target. It is tested last, so the tips above still come first.
  return !attacker->root;
}

bool BattleManager::CanUseActiveAbility(const CardScript* parentCard, bool isPlayerAsking,
                                        bool showTips) {
  if (parentCard->isPlayer != isPlayerAsking || !parentCard->hasActiveAbility ||
      !MayAct(isPlayerAsking))
    return false;

  const Refusal refuse{*this, showTips && isPlayerAsking};
  // Readiness is tested before the card's state, so an exhausted unit gets a tip, while one in a
  // wrong state is refused without a word.
  if (!parentCard->canAct) return refuse("Battle/Tips/UnitNotReady");
  if (parentCard->cardState != CardStateOptions::inPlay) return false;
  if (!CanAfford(*this, parentCard, parentCard->activeAbilityCost))
    return refuse("Battle/Tips/NotEnoughMana");
  return !PointerIsBusy(*this, isPlayerAsking) &&
         !TutorialForbids(*this, Type::playActiveAbility, parentCard);
}

bool BattleManager::ReadyToUseActiveAbility(const CardScript* parentCard, bool isPlayerAsking,
                                            bool showTips) {
  if (parentCard->isPlayer != isPlayerAsking || !MayAct(isPlayerAsking)) return false;
  // CanUseActiveAbility wants inPlay, before the unit begins to act; this check wants the state
  // that follows. Mana is looked at again because it may have changed in between.
  if (parentCard->cardState != CardStateOptions::inPlayAttacking) return false;

  const Refusal refuse{*this, showTips && isPlayerAsking};
  // The refusal is reached only when the mana falls short, and its false is then the result.
  return CanAfford(*this, parentCard, parentCard->activeAbilityCost) ||
         refuse("Battle/Tips/NotEnoughMana");
}

bool BattleManager::IsValidSpellTarget(const CardScript* spell, const CardScript* target) {
  // The rules common to spells and abilities come first, and the card's own criteria have the last
  // word.
  return spell->cardType() == CardTypeOptions::targetedSpell &&
         IsWithinReach(*this, Type::playCardFromHand, spell, target) &&
         spell->rawCardData->IsValidTarget(spell, target);
}

bool BattleManager::IsThereValidSpellTarget(const CardScript* targetedSpellCard) {
  // Units of both sides are tried, each under the tutorial's rules as well. If the tutorial
  // forbids all of them, the spell counts as having no target.
  return std::ranges::any_of(unitsInPlay, [&](const CardScript* unit) {
    return IsValidSpellTarget(targetedSpellCard, unit);
  });
}

bool BattleManager::IsValidActiveAbilityTarget(const CardScript* actingCard,
                                               const CardScript* target) {
  return actingCard->hasActiveAbility &&
         IsWithinReach(*this, Type::playActiveAbility, actingCard, target) &&
         actingCard->rawCardData->IsValidActiveAbilityTarget(actingCard, target);
}

bool BattleManager::IsThereValidUnitTarget(const CardScript* targetedUnitBeingPlayed) {
  const CardList targets =
      targetedUnitBeingPlayed->rawCardData->GetValidTargets(*this, targetedUnitBeingPlayed);
  // One valid target without stealth is enough, on whichever side it stands. An empty list gives
  // false.
  return std::ranges::any_of(targets, [](const CardScript* unit) { return !unit->stealth; });
}

bool BattleManager::SuffersFear(const CardScript* attacker, const CardScript* target) {
  // An attacker with 3 is kept from a feared minion with 4, but one with 4 is not, since equal
  // attack is enough. Heroes neither suffer fear here nor cause it.
  return attacker->cardType() == CardTypeOptions::minion &&
         target->cardType() == CardTypeOptions::minion && target->currentFear() &&
         !attacker->currentFearless() && attacker->currentAttack() < target->currentAttack();
}

bool BattleManager::HasBodyguardsForSpell(const CardScript* target) const {
  // Bodyguards cover the hero alone; for other targets the answer is false without asking the
  // minions.
  return IsHero(target) && GetMinionManager(target->isPlayer)->IsThereBodyguard();
}

bool BattleManager::HasBodyguardsForAttack(const CardScript* attacker,
                                           const CardScript* target) const {
  // The attacker is passed along, so the answer can differ from one attacker to another.
  return IsHero(target) && GetMinionManager(target->isPlayer)->IsThereBodyguardForAttack(attacker);
}

bool BattleManager::MightAttackBuffedCard(const CardScript* card, const CardEffect& buffEffect) {
  // The buff is only added up, not applied. A unit with 0 attack and a change of 2 passes, while
  // one with 2 and a change of -2 comes to 0 and fails.
  return card->mightAct() && card->currentAttack() + buffEffect.attackChange > 0 &&
         card->cardState == CardStateOptions::inPlay;
}

}  // namespace sb
