// Follows a gesture that a card or the skill panel has begun: it moves the held card or the aim,
// lights the valid targets, and in the end queues the move or puts everything back.
#pragma once

#include "base/math.h"
#include "battle/battle_concern.h"

namespace sb {

class CardScript;

enum class TargetingReason { Attack, CardFromHand, ActiveAbility };

class PointerGesture : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  // Once a frame, before the action queue.
  void Step();
  // Puts back whatever is held or aimed, and gives up the choice of a landed unit's target.
  void Cancel();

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

  // True once for the unit that the last gesture aimed at, whose click is then no click.
  bool IsCardJustTargeted(const CardScript* card);
};

// Adds the gesture to the manager's node, and its cross, line, prompt and shade to `parent`.
PointerGesture* BuildPointerGesture(Node* parent, BattleManager* manager);

}  // namespace sb
