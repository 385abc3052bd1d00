// A card of the hand: shown, picked up, carried over the field and dropped.
#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "battle/input/aiming_line.h"
#include "battle/input/pointer_gesture.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_device.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/input/input.h"
#include "engine/localization.h"

namespace sb {
namespace {

using enum UIstateOptions;

// A card that is still flying in from the deck has the state, but is not held yet.
bool IsWithinGrasp(const BattleManager& manager, const CardScript* card, CardStateOptions state) {
  // Each gesture sets a UI state of its own, so asking for normalBattle refuses a second card
  // while one is being carried or aimed.
  return card->isPlayer && card->cardState == state && !manager.playerHand->IsDoingAnim() &&
         manager.GetUIState() == normalBattle && manager.playerHand->GetIndexOfCard(card) >= 0;
}

}  // namespace

bool PointerGesture::CanDisplayHandCard(const CardScript* card) const {
  return IsWithinGrasp(*manager, card, CardStateOptions::inHand);
}

void PointerGesture::DisplayCardInHand(CardScript* card) {
  // One card at a time is raised. The earlier one is lowered only if it is still showing; a card
  // that has since been picked up or played is left to its new state.
  if (cardShown && cardShown != card && cardShown->cardState == CardStateOptions::inHandShowing)
    cardShown->StopShowingCardInHand();
  cardShown = card;
  manager->tutorial->OnCardClicked(card);
}

bool PointerGesture::CanMoveHandCard(const CardScript* card) const {
  return IsWithinGrasp(*manager, card, CardStateOptions::inHandShowing) &&
         manager->allowPlayerActionsFlag && manager->IsPlayedByPointer(true);
}

void PointerGesture::StartMovingCardInHand(CardScript* card, Vec2 clickPos, bool clickBased) {
  if (!manager->IsPlayedByPointer(card->isPlayer)) return;
  cardTracked = card;
  clickBasedTargeting = clickBased;
  // StepHeldCard measures the rise from this point, so it stays the same even when the card enters
  // the field and comes back.
  pointerCursorStart = clickPos;
  manager->playerHand->StartMovingHandCard(card);
  manager->SetUIState(movingHandCard);
}

void PointerGesture::StepHeldCard() {
  if (!IsInProgress()) {
    // Noted before Cancel, because Cancel clears cardTracked. The click that belongs to this
    // release can then be told from a new one.
    targetJustChosen = cardTracked;
    return Cancel();
  }

  const float rise = Input::PointerPosition().y - pointerCursorStart.y;
  // The pointer must be above the line and must also have risen by more than the minimum. With a
  // minimum of 1 and a pick-up at height -3, a pointer at -2 still only carries the card.
  if (!IsAbovePlayLine() || rise <= manager->globalVars.minMovementToPlayCard) return CarryCard();
  // Asked as a new play and with tips, so a refused card tells the player why and goes back to the
  // hand.
  if (!manager->CanPlayCard(cardTracked, true, true, false)) return Cancel();
  EnterField();
}

void PointerGesture::EnterField() {
  // The state set here picks the handler of the following frames: StepCardOverField for units and
  // untargeted spells, StepSpellAim for targeted ones.
  switch (cardTracked->cardType()) {
    case CardTypeOptions::minion:
    case CardTypeOptions::building: manager->SetUIState(playingMinion); break;
    case CardTypeOptions::nonTargetSpell: manager->SetUIState(playingNonTargetSpell); break;
    case CardTypeOptions::targetedSpell:
      manager->PlaySound(BattleSounds::PlaySpell);
      manager->SetUIState(playingTargetedSpell);
      break;
    default: break;
  }
  cardTracked->MoveIntoFieldFromHand();
}

void PointerGesture::LeaveField() {
  cardTracked->OutFromPlayingAreaAnim();
  // A targeted spell may have its line and lit targets out. They must go here, since the gesture
  // itself lives on: cardTracked is kept and StepHeldCard takes over again.
  StopAiming();
  manager->SetUIState(movingHandCard);
}

void PointerGesture::StepCardOverField() {
  if (IsInProgress()) return IsAbovePlayLine() ? CarryCard() : LeaveField();

  // Everything that needs cardTracked comes before QueueMove returns, because its Finish clears
  // the field.
  cardTracked->CardWaitingToBePlayed();
  targetJustChosen = cardTracked;
  QueueMove({.actionType = BattleActionType::playCardFromHand,
             .isPlayer = true,
             .actingCard = cardTracked,
             .targetPosition = Input::PointerPosition()});
}

void PointerGesture::StartSpellFrom(CardScript* card, Vec2 pos) {
  // A call for a card that is no longer tracked is dropped, or it would show a line and lit
  // targets with no gesture to put them away.
  if (card != cardTracked) return;
  aim->StartTrackingFrom(pos);
  ShowPotentialTargets(card, TargetingReason::CardFromHand);
}

void PointerGesture::StepSpellAim() {
  if (IsInProgress()) return IsAbovePlayLine() ? aim->PointAt(AimPosition()) : LeaveField();

  // This is null when nothing lies under the aim, and IsValidSpellTarget refuses null like any
  // other bad target.
  CardScript* const target = GetTargetInPos(AimPosition());
  targetJustChosen = target;
  if (!manager->IsValidSpellTarget(cardTracked, target)) {
    manager->ShowTip(Translate("Battle/Tips/DragToTarget"));
    return Cancel();
  }
  cardTracked->CardWaitingToBePlayed();
  QueueMove({.actionType = BattleActionType::playCardFromHand,
             .isPlayer = true,
             .actingCard = cardTracked,
             .targetCard = target});
}

void PointerGesture::StartTargetedSpellAnim() {
  // A second start first dissolves the effect that is still running, since only one reference is
  // kept.
  StopTargetedSpellAnim();
  // The hero of the side on turn, so the effect also fits a spell of the other side.
  const CardScript* caster = manager->GetHero(manager->playerTurnFlag);
  targetedSpellAnim =
      SpawnEffect(caster->rawCardData->targetedSpellAnim, caster->node->WorldPosition());
}

void PointerGesture::StopTargetedSpellAnim() {
  if (targetedSpellAnim) targetedSpellAnim->Dissolve();
  targetedSpellAnim = nullptr;
}

bool PointerGesture::IsAbovePlayLine() const {
  // A pointer exactly on the line counts as below it.
  return Input::PointerPosition().y > manager->globalVars.minHeightToPlayCard;
}

void PointerGesture::CarryCard() {
  cardTracked->node->SetWorldPosition(Input::PointerPosition() +
                                      Vec2(0, manager->DeviceVariables().moveCardYOffset));
}

}  // namespace sb
