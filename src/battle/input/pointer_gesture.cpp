/*
 * Turns what the pointer does into battle moves, one step a frame. The manager's UI state selects
 * the handler, so whoever sets that state decides what the next frame does. A gesture ends through
 * QueueMove, which hands a move to the action queue, or through Cancel, which puts the card back.
 * Both run Finish, the one place that resets the tracked card, the aim and the click mode
 * together.
 */
#include "battle/input/pointer_gesture.h"

#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "battle/input/aiming_line.h"
#include "battle/input/card_inspector.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/displays/active_skill_display.h"
#include "board/player_hand.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

namespace sb {
namespace {

using enum UIstateOptions;

// Reaches from -7.1 to 6.5 across and from -3 to 3 in height.
constexpr Rect kOpenGround{.centre = {-0.3f, 0}, .size = {13.6f, 6}};

}  // namespace

void PointerGesture::Step() {
  // Must come before the switch, since StepTargetChoice marks a unit in the very frame of a press.
  if (Input::PointerPressed()) targetJustChosen = nullptr;
  if (!Input::PointerHeld()) manager->inspector->HideSizes();

  switch (manager->GetUIState()) {
    case normalBattle: return StepIdle();
    case movingHandCard: return StepHeldCard();
    case playingMinion:
    case playingNonTargetSpell: return StepCardOverField();
    case playingTargetedSpell: return StepSpellAim();
    case minionAttacking: return StepAttackAim();
    case targetedActiveAbility: return StepAbilityAim();
    case choosingUnitTarget: return StepTargetChoice();
    default: return;
  }
}

void PointerGesture::StepIdle() {
  if (!Input::PointerPressed()) return;
  const CardScript* pressed = GetTargetInPos(AimPosition());
  // A finger aims above itself at units, but presses the panel where it touches it.
  const Collider* touched = Collider::TopmostAt(Input::PointerPosition());
  const bool pressesPanel = touched && touched->node->GetInParents<ActiveSkillDisplay>();

  CardInspector& inspector = *manager->inspector;
  const CardScript* selected = inspector.cardSelected;
  const bool keepsPanel = inspector.waitingToResolveActiveAbilityFlag ||
                          (selected && (pressed == selected || pressesPanel ||
                                        manager->tutorial->IsWaitingToUseAbility(selected)));
  if (!keepsPanel) inspector.HideActiveAbility();

  if (!pressed && kOpenGround.Contains(Input::PointerPosition())) {
    SpawnEffect(Effect("battle/sand_hit"), Input::PointerPosition());
    manager->PlaySound(BattleSounds::ClickEmptyGround);
  }
}

// Whatever the rules have done to the card meanwhile is left as it is.
void PointerGesture::Cancel() {
  // A line can be out with no tracked card, as during EnemyTargettingAnim, and is still put away.
  if (!cardTracked) return StopAiming();

  // The state and the card are both read before Finish, which resets them.
  const UIstateOptions gesture = manager->GetUnderlyingUIState();
  CardScript* const card = cardTracked;
  Finish();

  const CardStateOptions state = card->cardState;
  if (state == CardStateOptions::inHandMoving || state == CardStateOptions::inHandPlaying) {
    card->MoveBackToHand();
    manager->GetPlayerHand(card->isPlayer)->HandCardReleased();
  } else if (gesture == minionAttacking) {
    if (state == CardStateOptions::inPlayAttacking) card->Start(card->CancelAttack());
  } else if (gesture == targetedActiveAbility) {
    if (state == CardStateOptions::inPlayAttacking) card->CancelActiveAbility();
    // The panel ends its acting even when the unit's state has changed and there is no ability
    // left to cancel.
    manager->activeSkillDesc->FinishActing();
  }
}

void PointerGesture::LetGoOf(const CardScript* card) {
  if (card == cardTracked) Cancel();
  manager->inspector->Forget(card);
}

void PointerGesture::QueueMove(const BattleAction& move) {
  // The move carries its own card pointers, so Finish may clear cardTracked afterwards.
  manager->AddAutoActionToQueue(move, manager->globalVars.playerActionPriority);
  Finish();
}

// The end of a match sets a state of its own, which stays.
void PointerGesture::Finish() {
  const UIstateOptions state = manager->GetUnderlyingUIState();
  if (state != inactive && state != postBattle) manager->SetUIState(normalBattle);
  StopAiming();
  // ChooseUnitTarget waits for this field to change, so clearing it also lets that routine go on.
  cardTracked = nullptr;
  clickBasedTargeting = false;
}

bool PointerGesture::IsMakingMove() const {
  // Choosing the target of a landed unit is not among these, so it does not count as making a
  // move.
  switch (manager->GetUIState()) {
    case movingHandCard:
    case playingMinion:
    case playingNonTargetSpell:
    case playingTargetedSpell:
    case minionAttacking:
    case targetedActiveAbility: return true;
    default: return false;
  }
}

// A drag goes on while the button is held (true against false) and ends at its release. A
// click-based gesture goes on while the button is up (false against true) and ends at the next
// press.
bool PointerGesture::IsInProgress() const { return Input::PointerHeld() != clickBasedTargeting; }

bool PointerGesture::IsCardJustTargeted(const CardScript* card) {
  // The mark is used up by the first question, even if that is about another card.
  return std::exchange(targetJustChosen, nullptr) == card;
}

}  // namespace sb
