// Follows a gesture that a card or the skill panel has begun: it moves the held card or the aim,
// lights the valid targets, and in the end queues the move or puts everything back.
#pragma once

#include "base/math.h"
#include "battle/battle_concern.h"
#include "board/card_list.h"

namespace sb {

class AimingLine;
class Particles;
class Shade;
class Text;
struct BattleAction;

enum class TargetingReason { Attack, CardFromHand, ActiveAbility };

class PointerGesture : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  AimingLine* aim = nullptr;
  Text* targetingText = nullptr;  // Its parent is the plate that it stands on.
  Shade* inGameShade = nullptr;
  // The outcome of ChooseUnitTarget: the unit itself when nothing was chosen.
  CardScript* targetedUnitTarget = nullptr;

  // Once a frame, before the action queue.
  void Step();
  // Puts back whatever is held or aimed, and gives up the choice of a landed unit's target.
  void Cancel();
  // For a card that the rules take away: ends a gesture with it and closes its displays.
  void LetGoOf(const CardScript* card);

  bool CanDisplayHandCard(const CardScript* card) const;
  void DisplayCardInHand(CardScript* card);
  bool CanMoveHandCard(const CardScript* card) const;

  // A click-based gesture ends with the next press instead of the release. For a side that the
  // pointer does not play, these begin nothing.
  void StartMovingCardInHand(CardScript* card, Vec2 clickPos, bool clickBasedTargeting);
  void StartAttackFrom(CardScript* card, Vec2 pos, bool clickBasedTargeting);
  void StartSpellFrom(CardScript* card, Vec2 pos);
  void StartTargetedActiveAbility(bool clickBasedTargeting);

  void StartTargetedSpellAnim();
  void StopTargetedSpellAnim();

  // A card is carried or something aims, by the player's hand.
  bool IsMakingMove() const;

  // True once for the unit that the last gesture aimed at, whose click is then no click.
  bool IsCardJustTargeted(const CardScript* card);

  // Waits for the player's next press. The turn's clock runs meanwhile.
  Routine ChooseUnitTarget(CardScript* actingCard);
  Routine EnemyTargettingAnim(Vec2 startPos, Vec2 endPos);

 private:
  void StepIdle();
  void StepHeldCard();
  void StepCardOverField();
  void StepSpellAim();
  void StepAttackAim();
  void StepAbilityAim();
  void StepTargetChoice();

  void EnterField();
  void LeaveField();
  void QueueMove(const BattleAction& move);
  void Finish();
  bool IsInProgress() const;
  bool IsAbovePlayLine() const;
  void CarryCard();

  Vec2 AimPosition() const;
  CardScript* GetTargetInPos(Vec2 pos) const;
  bool IsPotentialTarget(const CardScript* actingCard, const CardScript* unit,
                         TargetingReason reason) const;
  void ShowPotentialTargets(const CardScript* actingCard, TargetingReason reason);
  void StopShowingPotentialTargets();
  void StopAiming();

  CardScript* cardTracked = nullptr;  // Held, attacking, aiming or waiting for its target.
  CardScript* cardShown = nullptr;    // Raised above the hand.
  CardScript* targetJustChosen = nullptr;
  bool clickBasedTargeting = false;
  Vec2 pointerCursorStart{0, 0};  // Where the held card was picked up.
  CardList litTargets;
  bool litTargetsAreEnlarged = false;
  Ref<Particles> targetedSpellAnim;
};

// Adds the gesture to the manager's node, and its cross, line, prompt and shade to `parent`.
PointerGesture* BuildPointerGesture(Node* parent, BattleManager* manager);

}  // namespace sb
