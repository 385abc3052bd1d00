// Playing a card from a hand.
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "battle/queue/action_pump.h"
#include "battle/resolvers/action_resolvers.h"
#include "battle/resolvers/move_checks.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "menu/match_context.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// What landing and going back into a hand can change on a card. The other device hears nothing of
// a play that is given up, so none of it may remain.
struct StateInHand {
  explicit StateInHand(const CardScript& card)
      : effects(card.activeEffects),
        health(card.currentHealth),
        maxHealth(card.currentMaxHealth),
        orderInPlay(card.orderInPlay),
        summonSickness(card.summonSickness) {}

  void Restore(CardScript& card) const {
    card.activeEffects = effects;
    card.currentHealth = health;
    card.currentMaxHealth = maxHealth;
    card.orderInPlay = orderInPlay;
    card.summonSickness = summonSickness;
    // Comes last, so that the figures are worked out from the restored values.
    card.UpdateFigures();
  }

  std::vector<CardEffectPtr> effects;
  int health, maxHealth, orderInPlay;
  bool summonSickness;
};

}  // namespace

// Checks the move, brings the card onto the field, then pays and lets it take effect. A unit that
// still needs a target goes to PlayUnitAndAskForTarget instead, which does its own paying.
Routine ActionResolvers::ResolvePlayCardFromHand(BattleAction action) {
  CardScript* const card = action.actingCard;
  PlayerHand& hand = *manager->GetPlayerHand(action.isPlayer);
  if (!IsLegalPlay(*manager, action)) {
    // A card dropped by the pointer has left its place in the hand and must go back before the
    // move is refused. The card may be null here.
    if (card && card->cardState == CardStateOptions::waitingToBePlayed) {
      card->MoveBackToHand();
      hand.HandCardReleased();
    }
    co_return RefuseMove(action);
  }

  const bool takesTarget = TakesTarget(*manager, card);
  // Keeps a stray target from reaching the card's effect, the other cards and the move that is
  // sent.
  if (!takesTarget) action.targetCard = nullptr;
  // Must be read before the card leaves the hand. PlayUnitAndAskForTarget uses it to put the card
  // back in the same place.
  action.actionValue = hand.GetIndexOfCard(card);
  co_await PresentCard(card, action.fromEnemyHand);
  hand.RemoveCardFromHand(card);

  if (takesTarget && !action.targetCard) {
    co_await PlayUnitAndAskForTarget(action);
    co_return;
  }
  // Paid before the effect, at the cost of this moment. CompletePlay later strips the cost
  // effects, after which currentCost could give another figure.
  PayCardCost(card);
  const bool takesSlot =
      card->cardType() == CardTypeOptions::minion || card->cardType() == CardTypeOptions::building;
  if (takesSlot) co_await PlaceUnit(card, action.targetPosition);
  co_await TakeEffect(action);
}

// A card that the pointer has dropped is over the field already.
Routine ActionResolvers::PresentCard(CardScript* card, bool fromEnemyHand) {
  if (fromEnemyHand) {
    manager->PlaySound(BattleSounds::MoveCardIntoBattle);
    co_await card->PlayEnemyCard();
  } else if (card->cardState != CardStateOptions::waitingToBePlayed) {
    WrestFromPointer(card);
    card->MoveIntoFieldFromHand();
    manager->gesture->StopTargetedSpellAnim();
  }
}

Routine ActionResolvers::PlaceUnit(CardScript* unit, Vec2 dropPosition) {
  const float seconds = manager->globalVars.timeToScaleIntoMoving;
  manager->PlaySound(BattleSounds::PlayMinionFromHand);
  // The unit first gets its place, then lands, and enters play only when both have ended.
  co_await manager->GetMinionManager(unit->isPlayer)
      ->PlayMinionFromHand(unit, dropPosition, seconds);
  co_await unit->MinionPlayedIntoField(seconds, manager->unitInPlayCounter, false);
  EnterPlay(unit);
}

// Lands the unit before its target is known and holds back payment and sending until a valid one
// is chosen, so a play given up needs no mana returned and no message taken back.
Routine ActionResolvers::PlayUnitAndAskForTarget(BattleAction move) {
  CardScript* const unit = move.actingCard;
  const StateInHand before(*unit);
  // As the other device will judge the choice: before the unit has landed.
  const CardList targets = unit->rawCardData->GetValidTargets(*manager, unit);

  co_await PlaceUnit(unit, move.targetPosition);
  co_await manager->gesture->ChooseUnitTarget(unit);
  move.targetCard = manager->gesture->targetedUnitTarget;
  // Any choice that was not valid beforehand gives the play up, and so does making no choice.
  if (std::ranges::count(targets, move.targetCard) > 0) {
    PayCardCost(unit);
    co_await TakeEffect(move);
    co_return;
  }

  LeavePlay(unit);
  // Gives back the number that the landing used up. Otherwise the next unit would be numbered
  // differently here than on the other device, which knows nothing of this landing.
  --manager->unitInPlayCounter;
  co_await unit->TransformUnitInPlayToCard();
  co_await manager->GetPlayerHand(unit->isPlayer)
      ->AddCardNotDrawnToHandAtIndex(unit, move.actionValue);
  // After the return to the hand, because that too can change the card.
  before.Restore(*unit);
  // Keeps the pump from asking the auras on account of a play that the other device never hears
  // of.
  manager->pump->RegisterPlayerActionCancelled();
}

// Applies the card's own effect by type and then completes the play, which tells everyone else.
Routine ActionResolvers::TakeEffect(BattleAction move) {
  CardScript* const card = move.actingCard;
  switch (card->cardType()) {
    case CardTypeOptions::minion: card->ResolveCardPlayed(card, move.targetCard); break;
    // A building is its own target.
    case CardTypeOptions::building: card->ResolveCardPlayed(card, card); break;
    case CardTypeOptions::nonTargetSpell:
      manager->PlaySound(BattleSounds::PlaySpell);
      co_await card->NonTargetSpellPlayed(manager->globalVars.timeToDissolveSpellCard);
      break;
    case CardTypeOptions::targetedSpell:
      // The local player has aimed already; for the opponent's spell the aim is shown first and
      // then cleared.
      if (move.fromEnemyHand) {
        co_await ShowAim(manager->GetHeroPos(card->isPlayer), move.targetCard);
        manager->gesture->StopTargetedSpellAnim();
      }
      card->TargetedSpellPlayed(card, move.targetCard);
      break;
    default: break;
  }
  CompletePlay(move);
}

void ActionResolvers::CompletePlay(const BattleAction& move) {
  CardScript* const played = move.actingCard;
  // Sent once the play can no longer be given up, and before the other cards react to it.
  SendMove(move);
  manager->GetPlayerHand(move.isPlayer)->CardPlayedWithEffects(played->GetAndRemoveCostEffects());
  for (CardScript* card : manager->GetAllCardsInPlay()) {
    // The played unit was told in TakeEffect; telling it again would set off its effect twice.
    if (card != played) card->ResolveCardPlayed(played, move.targetCard);
  }
  if (move.isPlayer) manager->playerData->PlayedCard(MatchContext::playMode, played->rawCardData);
  RecordMove(move, CemeteryActionType::playCard);
}

void ActionResolvers::PayCardCost(const CardScript* card) {
  manager->GetPlayerManager(card->isPlayer)->UseMana(card->currentCost());
}

}  // namespace sb
