// Cards that come into a hand or leave it without being drawn or played.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "battle/resolvers/action_resolvers.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "board/player_hand.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

constexpr float kNewCardScale = 0.01f;
constexpr float kShownCardScale = 1.1f;
constexpr Vec2 kRecalledCardPosition{-5, 0};
constexpr float kDiscardStepSeconds = 0.4f;
constexpr float kStealStepSeconds = 0.6f;

}  // namespace

// The action is taken by value because a coroutine keeps its own copy of such a parameter. A
// reference could dangle once the routine is suspended.
Routine ActionResolvers::ResolveCreateHandCard(BattleAction action) {
  CardScript* const card = manager->CreateCard(action.newCardData, action.isPlayer);
  co_await Unveil(card, action.startPosition, action.targetPosition);
  co_await manager->GetPlayerHand(action.isPlayer)->AddCardNotDrawnToHand(card);
}

Routine ActionResolvers::ResolveCopyUnitInCemetery(BattleAction action) {
  const CardScript* original = action.targetCard;
  // The copy is made from the raw card data and belongs to the original's side, whatever side the
  // action names.
  CardScript* const copy = manager->CreateCard(original->rawCardData, original->isPlayer);
  co_await Unveil(copy, original->node->WorldPosition(),
                  manager->nextToCemeteryMarker->WorldPosition());
  co_await copy->SendToCemetery();
}

Routine ActionResolvers::Unveil(CardScript* card, Vec2 from, Vec2 to) {
  card->SetActive(true);
  // The card starts at a hundredth of its scale at `from`, and CreateCardInGame then takes it to
  // its shown size at `to`.
  card->node->SetScale(kNewCardScale);
  card->node->SetWorldPosition(from);
  co_await card->CreateCardInGame(kShownCardScale, to, 0, manager->globalVars.timeToDrawPlayerCard);
}

Routine ActionResolvers::ResolveRecallToHand(BattleAction action) {
  CardScript* const card = action.targetCard;
  const bool isOnBoard = card->IsInPlay() || card->cardState == CardStateOptions::waitingToDie;
  // A hero is never recalled from the board. It falls through to the cemetery test and, failing
  // that, to the warning, which returns before the hands are updated.
  if (isOnBoard && card != manager->GetHero(card->isPlayer)) {
    co_await RecallFromBoard(card);
  } else if (card->cardState == CardStateOptions::inCemetery) {
    // A card from the cemetery goes to the side that the action names, while a unit from the board
    // returns to its own side.
    co_await RecallFromCemetery(card, action.isPlayer);
  } else {
    co_return Log::Warning("Cannot recall {}, which is {}", card->cardName(), card->cardState);
  }
  UpdateHandEffects();
}

Routine ActionResolvers::RecallFromBoard(CardScript* unit) {
  // A unit that is waiting to die is no longer in play and skips this step.
  if (unit->IsInPlay()) co_await StandDown(unit);
  unit->ResetToValuesInHand();
  LeavePlay(unit);
  co_await unit->TransformUnitInPlayToCard();
  co_await manager->GetPlayerHand(unit->isPlayer)->AddCardNotDrawnToHand(unit);
  manager->AddReassembleMinionsOrder(unit->isPlayer);
  // LeavePlay has already taken the unit out of `unitsInPlay` when this is broadcast.
  manager->BroadcastUnitDisenchanted(unit);
}

Routine ActionResolvers::RecallFromCemetery(CardScript* card, bool side) {
  const float seconds = manager->globalVars.timeToDrawPlayerCard;
  manager->cemeteryManager->RemoveFromCemeteryList(card);
  card->SetActive(true);
  card->ResetToValuesInHand();
  card->SetAsPlayer(side, ArmyOf(side));
  // Started but not awaited, so the dissolve runs beside the move below, which is given the same
  // duration.
  card->Start(card->DissolveWholeCard(seconds, false));
  co_await card->CreateCardInGame(kShownCardScale, kRecalledCardPosition, 0, seconds);
  co_await manager->GetPlayerHand(side)->AddCardNotDrawnToHand(card);
}

Routine ActionResolvers::ResolveDiscardFromHand(BattleAction action) {
  CardScript* const card = action.targetCard;
  // The card may have left the hand while the action was queued, and then nothing is discarded.
  if (!card->IsInHand()) co_return;

  WrestFromPointer(card);
  co_await card->ShowCardInCenter(kDiscardStepSeconds);
  co_await card->DestroyCard();
  card->GetAndRemoveCostEffects();
  manager->GetPlayerHand(card->isPlayer)->RemoveCardFromHand(card);
}

Routine ActionResolvers::ResolveStealFromHand(BattleAction action) {
  CardScript* const card = action.targetCard;
  if (!card->IsInHand()) co_return;

  WrestFromPointer(card);
  card->GetAndRemoveCostEffects();
  co_await card->ShowCardInCenter(kStealStepSeconds);

  // Fixed before SetAsPlayer changes the owner. For a card of the player `newSide` is false, so
  // the card leaves the hand of `true` and joins the hand of `false`.
  const bool newSide = !card->isPlayer;
  manager->GetPlayerHand(!newSide)->RemoveCardFromHand(card);
  card->SetAsPlayer(newSide, ArmyOf(newSide));
  PlayerHand& newHand = *manager->GetPlayerHand(newSide);
  co_await newHand.AddCardNotDrawnToHand(card);
  // The new hand may not have kept the card. Its index is then negative, and its state is left
  // alone.
  if (newHand.GetIndexOfCard(card) >= 0) card->SetStateInHand();
}

// The player may be looking at the card, dragging it, or waiting for it to be played.
void ActionResolvers::WrestFromPointer(CardScript* card) {
  manager->gesture->LetGoOf(card);
  if (card->cardState == CardStateOptions::inHandShowing) card->StopShowingCardInHand();
  // The state is read afresh here, so a change made by the call above counts.
  if (card->cardState == CardStateOptions::waitingToBePlayed) card->MoveBackToHand();
}

// Called once a change is complete, for instance at the end of a recall or of RenewAuras, and it
// covers both hands whichever side the change came from.
void ActionResolvers::UpdateHandEffects() {
  for (const bool side : manager->SidesInOrder())
    manager->GetPlayerHand(side)->UpdateCardEffects(false);
}

}  // namespace sb
