// A move as it travels to the other device, which shows the board mirrored: board indexes and
// positions are sent negated.
#pragma once

#include "base/math.h"
#include "battle/battle_action_type.h"

namespace sb {

struct PlayerAction {
  BattleActionType actionType = BattleActionType::undefined;
  int actingCardID = 0;  // A board index, or for a card played its index in the hand.
  int targetCardID = 0;
  bool targettingOwnUnits = false;
  Vec2 cardPlayedPos{0, 0};
  int priority = 0;
  int actionCounter = 0;
  int actionTurn = 0;
};

}  // namespace sb
