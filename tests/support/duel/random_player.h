// Plays the local side of a battle with the pointer, at random and without waiting for the board to
// come to rest. Some of its gestures miss, as a person's do.
#pragma once

#include "base/math.h"

namespace sb {

class BattleManager;
class CardScript;
class Rig;
struct AvailableAction;

class RandomPlayer {
 public:
  RandomPlayer(Rig& rig, BattleManager& battle) : rig(rig), battle(battle) {}

  void PlayToTheEnd();

 private:
  void ChooseMulligan();
  void ChooseLandedUnitsTarget();
  void Move();
  void Make(const AvailableAction& move);
  void Drag(Vec2 from, const CardScript* target);
  void Tap(Vec2 point);
  void LiftPointer();
  void Dawdle(float longestSeconds);
  Vec2 AimAt(const CardScript* target) const;

  Rig& rig;
  BattleManager& battle;
};

}  // namespace sb
