// The battle as two devices play it: the handshake, the exchange of decks, mulligans and moves, and
// the way out of a match that cannot go on. Only moves travel. The boards stay the same because
// both devices carry out the same moves, each on a settled board, with the same random numbers.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_action.h"
#include "battle/battle_concern.h"

namespace sb {

class MessagePopup;

class OnlineBattle : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  MessagePopup* messagePopup = nullptr;

  // The handshake.

  void RemoteStartBattle(const std::string& opponentName, bool firstPlayerInRoom);
  void RestartSearchingRoom();
  void SendPlayerData();
  void ProcessEnemyDeck(const std::string& enemyCardID, int chosenHeroPower, int chosenHeroTrait,
                        int chosenDefenseBonus, int warlordLevel, const std::string& enemyName,
                        const std::vector<std::string>& enemyDeckIDs, int enemyRating);
  void ProcessEnemyClosedDeck(const std::string& enemyDeckID, const std::string& enemyName,
                              const std::vector<std::string>& enemyDeckIDs);

  // The mulligan. Both choices are kept: the opponent's can come before the cards are dealt, and
  // ours can be asked for again after they have gone into the hand.

  void SendMulliganCards();
  void ResendMulligan();
  void ReceiveEnemyMulligan(const std::vector<bool>& cardsToReplace);
  void ReceiveMulliganAck();
  bool IsWaitingForEnemyMulligan() const { return !enemyMulligan; }
  bool IsMulliganExchanged() const { return enemyMulligan && !waitingForMulliganAck; }
  // A choice that does not fit the offer cancels the match.
  void MarkEnemyMulligan();

  // Moves.

  void RemoteSendBattleAction(const BattleAction& battleAction, bool addToLog);
  // In the order of their numbers. Each is held until its turn is open here.
  void ReceivePlayerAction(const PlayerAction& playerAction);
  // An action that cannot be read cancels the match and comes back undefined.
  BattleAction ParseEnemyAction(const PlayerAction& playerAction);
  // Of both sides, and the same on both devices: how far the match has come, and by which move.
  int MovesPlayed() const { return movesPlayed; }
  const std::string& LastMove() const { return lastMove; }

  // The ways out.

  void ErrorValidatingEnemyDeck();
  void CancelMatchResult(const std::string& errorLog, bool preMatchCancelled);
  void FinishedLeavingBattle();

 private:
  void OnFrame() override;

  void GiveUpHandshake();
  PlayerAction ParsePlayerAction(const BattleAction& action);
  int SentIndexOf(const CardScript* unit) const;
  CardScript* UnitAt(bool isPlayer, int boardIndex) const;
  BattleAction RefuseEnemyAction(const PlayerAction& playerAction, std::string_view reason);
  void CountMove(const BattleAction& move);

  std::optional<std::vector<bool>> ownMulligan;
  std::optional<std::vector<bool>> enemyMulligan;
  bool waitingForMulliganAck = true;

  int totalSentActionCounter = 0;
  std::deque<PlayerAction> heldMoves;
  int movesPlayed = 0;
  std::string lastMove = "the opening";
};

}  // namespace sb
