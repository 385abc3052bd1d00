// The battle as two devices play it: the handshake, the exchange of decks, mulligans and moves, and
// the way out of a match that cannot go on.
#pragma once

#include <string>

#include "battle/battle_action.h"
#include "battle/battle_concern.h"

namespace sb {

class MessagePopup;

class OnlineBattle : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  MessagePopup* messagePopup = nullptr;

  void SendMulliganCards();
  void RemoteSendBattleAction(const BattleAction& battleAction, bool addToLog);
  // An action that cannot be read cancels the match and comes back undefined.
  BattleAction ParseEnemyAction(const PlayerAction& playerAction);

  void ErrorValidatingEnemyDeck();
  void CancelMatchResult(const std::string& errorLog, bool preMatchCancelled);
  void FinishedLeavingBattle();
};

}  // namespace sb
