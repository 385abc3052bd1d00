/*
 * Keeps a first-in, first-out line for each priority and one for held moves, and Pop serves the
 * first of them that is not empty.
 */
#include "battle/queue/action_queues.h"

namespace sb {

bool ActionQueues::Push(BattleAction action, ActionPriority priority) {
  switch (priority) {
    case ActionPriority::Interrupt: interruptQueue.push_back(std::move(action)); return true;
    case ActionPriority::Instant: instantQueue.push_back(std::move(action)); return true;
    case ActionPriority::Player: actionQueue.push_back(std::move(action)); return true;
  }
  // The action has been stored nowhere, so the caller must report it.
  return false;
}

BattleAction ActionQueues::Pop() {
  for (auto* queue : {&interruptQueue, &instantQueue, &actionQueue, &heldMoves}) {
    if (queue->empty()) continue;
    BattleAction next = std::move(queue->front());
    queue->pop_front();
    return next;
  }
  return {};
}

}  // namespace sb
