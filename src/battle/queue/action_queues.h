// The actions that wait to be carried out: three queues, of which the most urgent goes first.
#pragma once

#include <algorithm>
#include <deque>

#include "battle/action_priority.h"
#include "battle/battle_action.h"

namespace sb {

class ActionQueues {
 public:
  // False for an unknown priority.
  bool Push(BattleAction action, ActionPriority priority);
  // For a move of a networked match. It lets every other action pass, even those queued after it,
  // so that a device with moves waiting reaches the same board as one without.
  void PushBehindRules(BattleAction move) { heldMoves.push_back(std::move(move)); }
  // Undefined when there is none.
  BattleAction Pop();

  int Size() const {
    return Count(interruptQueue) + Count(instantQueue) + Count(actionQueue) + Count(heldMoves);
  }
  bool IsEmpty() const { return OnlyHeldMovesLeft() && heldMoves.empty(); }
  bool OnlyHeldMovesLeft() const {
    return interruptQueue.empty() && instantQueue.empty() && actionQueue.empty();
  }
  bool HasNormalActions() const { return !actionQueue.empty() || !heldMoves.empty(); }

  // Whether any effect of a card that is waiting passes the test.
  bool Any(const auto& test) const {
    return std::ranges::any_of(interruptQueue, test) || std::ranges::any_of(instantQueue, test) ||
           std::ranges::any_of(actionQueue, test);
  }

 private:
  std::deque<BattleAction> interruptQueue;
  std::deque<BattleAction> instantQueue;
  std::deque<BattleAction> actionQueue;
  std::deque<BattleAction> heldMoves;
};

}  // namespace sb
