// Carries out the queued actions, strictly one at a time, and settles the board between them.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/battle_concern.h"
#include "battle/queue/action_queues.h"

namespace sb {

class ActionPump : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  int thisTurnActionCounter = 0;

  void Add(BattleAction battleAction, ActionPriority priority);
  const ActionQueues& Queues() const { return queues; }
  bool IsResolving() const { return resolvingActionFlag; }
  bool IsIdle() const { return !resolvingActionFlag && queues.IsEmpty(); }

  // Once a frame. It starts nothing while an action is being carried out.
  void NextActionInQueue();
  // From a resolver whose move has turned out to be impossible, and has changed nothing.
  void RegisterPlayerActionCancelled();

 private:
  Routine Carry(BattleAction battleAction);
  Routine ResolveAction(BattleAction battleAction);
  void FinishResolvingAction();
  void SettleAuras();
  void ReadyActingSide();
  bool PlayerCanOnlyEndTheTurn();

  ActionQueues queues;
  bool resolvingActionFlag = false;
  bool changedNothing = false;  // The action being carried out.
  bool aurasAreStale = false;
  std::vector<std::uint64_t> unsettledBoards;  // Since the auras were last at rest.
};

}  // namespace sb
