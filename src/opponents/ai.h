// The computer opponent. It is greedy: it scores every move that it could make now, makes the best,
// and is asked again when that has resolved.
#pragma once

#include <vector>

#include "opponents/available_action.h"

namespace sb {

class BattleManager;
class PlayerHand;

class AI {
 public:
  // Queues one move for that side. False when the best is to end the turn.
  bool PlayTurn(BattleManager& manager, bool isPlayer);
  // Queues the move as the side of its acting card.
  static void ExecuteAction(BattleManager& manager, const AvailableAction& action);
  // For each card offered, whether to replace it.
  static std::vector<bool> GetMulliganCards(const PlayerHand& hand);
  static float GetCardValueInPlay(BattleManager& manager, const CardScript* card);
};

}  // namespace sb
