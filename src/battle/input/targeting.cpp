// Aiming an attack or an ability, choosing the target of a landed unit, and lighting what may be
// aimed at.
#include <algorithm>

#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "battle/input/aiming_line.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_device.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/localization.h"
#include "menu/scene/shade.h"

namespace sb {
namespace {

using enum UIstateOptions;

constexpr Vec2 kPromptOffset{0, 1.5f};

}  // namespace

void PointerGesture::StartAttackFrom(CardScript* card, Vec2 pos, bool clickBased) {
  if (!manager->IsPlayedByPointer(card->isPlayer)) return;
  cardTracked = card;
  clickBasedTargeting = clickBased;
  aim->StartTrackingFrom(pos);
  // From now on CanAttackCard refuses this side, because the pointer is busy. Targets are
  // therefore judged by IsValidAttackTarget, which does not look at the UI state.
  manager->SetUIState(minionAttacking);
  ShowPotentialTargets(card, TargetingReason::Attack);
}

void PointerGesture::StepAttackAim() {
  // The turn can end or the rules can move the unit in the middle of the aim. Checking before the
  // release is looked at keeps a late release from queuing an attack.
  if (!manager->playerTurnFlag || cardTracked->cardState != CardStateOptions::inPlayAttacking)
    return Cancel();
  if (IsInProgress()) return aim->PointAt(AimPosition());

  CardScript* const target = GetTargetInPos(AimPosition());
  targetJustChosen = target;
  // Tips are wanted here, where the player has settled on a target. ShowPotentialTargets asks the
  // same question without them, or lighting the units would bring up a tip for a refused one.
  if (!manager->IsValidAttackTarget(cardTracked, target, true)) return Cancel();
  QueueMove({.actionType = BattleActionType::attack,
             .isPlayer = true,
             .actingCard = cardTracked,
             .targetCard = target});
}

// The unit has to be in the inPlayAttacking state by the next Step, or StepAbilityAim cancels the
// aim at once. This method does not set that state itself.
void PointerGesture::StartTargetedActiveAbility(bool clickBased) {
  CardScript* const unit = manager->inspector->cardSelected;
  if (!unit || !manager->IsPlayedByPointer(unit->isPlayer)) return;
  cardTracked = unit;
  clickBasedTargeting = clickBased;
  aim->StartTrackingFrom(unit->cardImage->WorldPosition());
  manager->SetUIState(targetedActiveAbility);
  ShowPotentialTargets(unit, TargetingReason::ActiveAbility);
}

void PointerGesture::StepAbilityAim() {
  if (cardTracked->cardState != CardStateOptions::inPlayAttacking) return Cancel();
  if (IsInProgress()) return aim->PointAt(AimPosition());

  CardScript* const target = GetTargetInPos(AimPosition());
  targetJustChosen = target;
  // A release over nothing gives a null target, which is refused with the same tip as a wrong
  // unit.
  if (!manager->IsValidActiveAbilityTarget(cardTracked, target)) {
    manager->ShowTip(Translate("Battle/Tips/DragToTarget"));
    return Cancel();
  }
  manager->activeSkillDesc->DisableUsableLight();
  QueueMove({.actionType = BattleActionType::playActiveAbility,
             .isPlayer = true,
             .actingCard = cardTracked,
             .targetCard = target});
}

Routine PointerGesture::ChooseUnitTarget(CardScript* actingCard) {
  // There is one tracked card for all gestures, so whatever the player was holding is put back
  // first.
  Cancel();
  // Set before any exit, so that a caller finds the unit itself when the choice is skipped,
  // cancelled or missed.
  targetedUnitTarget = actingCard;
  // The turn has ended while the unit was landing, and no clock would end the wait.
  if (!manager->allowPlayerActionsFlag || manager->IsOver()) co_return;

  cardTracked = actingCard;
  manager->SetUIState(choosingUnitTarget);
  manager->clockManager->UnPauseAnimClock();
  ShowPotentialTargets(actingCard, TargetingReason::CardFromHand);
  inGameShade->SwitchShade(true, true);

  const std::string& prompt = actingCard->rawCardData->targetingText;
  // A card without a prompt of its own gets the general one.
  targetingText->SetTerm(prompt.empty() ? "Battle/Tips/ChooseTarget" : prompt);
  targetingText->Parent()->SetWorldPosition(actingCard->cardImage->WorldPosition() + kPromptOffset);
  targetingText->Parent()->SetActive(true);

  // The wait ends however the field is cleared: by a press, by Cancel or by LetGoOf. The clock is
  // paused again in each case.
  co_await Until([this, actingCard] { return cardTracked != actingCard; });
  manager->clockManager->PauseAnimClock();
}

// One press ends the choice, with a target or without.
void PointerGesture::StepTargetChoice() {
  if (!Input::PointerPressed()) return;
  CardScript* const unit = GetTargetInPos(AimPosition());
  // Only a lit unit is accepted. Null is not in the list, so a press on empty ground leaves the
  // result as it was. This has to come before Finish, which empties the list.
  if (std::ranges::count(litTargets, unit) > 0) targetedUnitTarget = unit;
  targetJustChosen = unit;
  Finish();
}

Routine PointerGesture::EnemyTargettingAnim(Vec2 startPos, Vec2 endPos) {
  // No card is tracked and the UI state is left alone, so Step does not steer this line. It is
  // hidden when the sweep completes.
  aim->StartTrackingFrom(startPos);
  co_await aim->SweepTo(endPos, manager->globalVars.targettingAnimTime)
      .OnComplete(aim, &AimingLine::StopTracking);
}

// Above a finger, which would hide the cross.
Vec2 PointerGesture::AimPosition() const {
  return Input::PointerPosition() + Vec2(0, manager->DeviceVariables().targetYOffset);
}

CardScript* PointerGesture::GetTargetInPos(Vec2 pos) const {
  const Collider* hit = Collider::TopmostAt(pos);
  if (!hit) return nullptr;
  // The skill panel stands for the unit it describes. While an ability is being aimed it counts as
  // empty space instead, so a release over it chooses nobody.
  if (!hit->node->GetInParents<ActiveSkillDisplay>()) return hit->node->GetInParents<CardScript>();
  return manager->GetUIState() == targetedActiveAbility ? nullptr
                                                        : manager->inspector->cardSelected;
}

bool PointerGesture::IsPotentialTarget(const CardScript* actingCard, const CardScript* unit,
                                       TargetingReason reason) const {
  if (reason == TargetingReason::Attack)
    return manager->IsValidAttackTarget(actingCard, unit, false);
  if (reason == TargetingReason::ActiveAbility)
    return manager->IsValidActiveAbilityTarget(actingCard, unit);
  if (actingCard->rawCardData->IsSpell()) return manager->IsValidSpellTarget(actingCard, unit);
  // A unit that has landed cannot choose itself, which keeps the unit itself free to mean that
  // nothing was chosen.
  return unit != actingCard && actingCard->rawCardData->IsValidTarget(actingCard, unit);
}

void PointerGesture::ShowPotentialTargets(const CardScript* actingCard, TargetingReason reason) {
  // Remembered so that the lights are later taken off in the way they were put on.
  litTargetsAreEnlarged = reason != TargetingReason::Attack;
  for (CardScript* unit : manager->GetAllCardsInPlay()) {
    if (!IsPotentialTarget(actingCard, unit, reason)) continue;
    // The list is only added to here. StopAiming empties it between two aims, for example when a
    // spell is pulled back below the line and raised again.
    litTargets.push_back(unit);
    unit->ShowAsPotentialTarget(true, litTargetsAreEnlarged);
  }
}

void PointerGesture::StopShowingPotentialTargets() {
  // The list is emptied before the loop, so a second StopAiming finds nothing to do and the loop
  // runs over its own copy.
  for (CardScript* unit : std::exchange(litTargets, {})) {
    unit->ShowAsPotentialTarget(false, litTargetsAreEnlarged && unit->IsInPlay());
  }
}

void PointerGesture::StopAiming() {
  aim->StopTracking();
  StopTargetedSpellAnim();
  StopShowingPotentialTargets();
  // StopAiming runs at the end of every gesture. The shade is lifted only if the prompt was up,
  // that is, after a target choice.
  if (Node* prompt = targetingText->Parent(); prompt->IsActive()) {
    prompt->SetActive(false);
    inGameShade->SwitchShade(false, true);
  }
}

}  // namespace sb
