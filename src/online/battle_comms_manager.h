// The messages that the two devices of a battle exchange. Each goes to the whole room, the sender
// included, and each handler first asks who sent it and whether it is due. The opponent's moves are
// passed on exactly once and in their order, whatever the connection has lost or repeated.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_states.h"
#include "battle/player_action.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;
class RelayView;
struct RelayPlayer;

class BattleCommsManager : public Component {
 public:
  using CardIds = std::vector<std::string>;

  BattleCommsManager();
  ~BattleCommsManager() override;

  void Setup(BattleManager* battle);

  // Nothing is sent while the connection is down.

  void SendStartBattle(const std::string& opponentName);
  void AckStartBattle(const std::string& opponentName);
  void SendRandomNumbers();
  // `expPoints` carries the warlord's level.
  void SendPlayerData(const std::string& warlordId, int chosenHeroPower, int chosenHeroTrait,
                      int chosenDefenseBonus, int expPoints, const std::string& playerName,
                      const CardIds& shuffledDeckIDs, int enemyRating);
  void SendPlayerClosedDeckData(const std::string& closedDeckId, const std::string& playerName,
                                const CardIds& shuffledDeckIDs);
  void SendMulliganCards(const std::vector<bool>& mulliganCardsToDiscard);
  void RequestMulliganResend(int attemptsCount);
  void ConfirmMulliganReceived();
  void SendWrongRoomMessage();
  void SendForfeit();
  void SendChatMessage(int messageIndex);

  void RemoteSendPlayerAction(const PlayerAction& actionToSend, bool addToLog);
  // Names the last move received, so it also serves as a receipt. Those asked for in a quick run
  // go as one, which names the last move received when it goes.
  void ResendLostActions();
  // Whether our mulligan, and our receipt of the opponent's, may go again now: while the opponent
  // can still be waiting for them, and no more often than its own fallback would ask. Whatever the
  // opponent says then brings us no nearer to the relay's limit of frames.
  bool MayRepeatMulligan();
  // The count of moves received stays, or old ones could be played again. A gap is reported anew.
  void ResetActionCounter() { gapReportedAfter.reset(); }
  bool AreAllMovesKnown() const { return lastActionConfirmed >= Count(playerActionsLog); }

 private:
  using Sender = const RelayPlayer&;

  void ReceiveStartGame(const std::string& opponentDesired, Sender sender);
  void ReceiveAckStartGame(const std::string& opponentDesired, Sender sender);
  void ReceiveRandomNumbers(int arrayIndex, const std::vector<int>& randomNumbers, Sender sender);
  void ReceiveDeckData(const std::string& warlordId, int chosenHeroPower, int chosenHeroTrait,
                       int chosenDefenseBonus, int expPoints, const std::string& playerName,
                       const CardIds& shuffledDeckIDs, int enemyRating, Sender sender);
  void ReceiveClosedDeckData(const std::string& closedDeckId, const std::string& playerName,
                             const CardIds& shuffledDeckIDs, Sender sender);
  void ReceiveEnemyMulligan(const std::vector<bool>& cardsToReplace, Sender sender);
  void ReceiveRequestMulliganResend(int attemptCounter, Sender sender);
  void ReceiveMulliganAck(Sender sender);
  void ReceiveWrongRoom(Sender sender);
  void ReceivePlayerAction(const std::string& actionType, int actingCardID, int targetCardID,
                           bool targettingOwnUnits, Vec2 cardPlayedPos, int priority,
                           int actionCounter, int turnCounter, Sender sender);
  void ReceiveResendLostActions(int lastActionReceived, Sender sender);
  void ReceiveEnemyForfeit(Sender sender);
  void ReceiveChatMessage(int messageIndex, Sender sender);
  void ReceiveResetActionCounter(Sender sender);

  bool IsOpponent(Sender sender) const;
  bool IsAt(BattleStage stage) const;
  bool TakeDeckOf(Sender sender);
  bool TakeMoveNumber(int actionCounter);
  Routine SendReceipt();
  Routine SyncLastPlayerActions();

  // The messages of the handshake are each taken once, and in this order.
  enum class Handshake { AwaitingRandomList, AwaitingDeck, Done };

  std::unique_ptr<RelayView> relayView;
  BattleManager* manager = nullptr;
  Handshake handshake = Handshake::AwaitingRandomList;
  std::vector<PlayerAction> playerActionsLog;  // Move number n is at n - 1.
  int lastActionCounterReceived = 0;
  int lastActionConfirmed = 0;  // Of ours, by the opponent.
  std::optional<int> gapReportedAfter;
  int nextResend = 0;  // Of the moves in the log.
  // In real seconds.
  double nextReceiptAt = 0;
  double nextMulliganRepeatAt = 0;
  bool hasIgnoredMulliganRequest = false;
};

}  // namespace sb
