// A battle's hold on the relay: finding its room, keeping the connection, and leaving.
#pragma once

#include <set>
#include <string>

#include "base/enums.h"
#include "battle/match_type.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "online/relay/relay_listeners.h"

namespace sb {

class BattleManager;
class NetworkCustomManager;

enum class BattleConnectionStatus {
  undefined = 0,
  connected = 10,
  searchingRandomOponent = 20,
  waitingRandomOpponent = 30,
  searchingFriend = 40,
  waitingForFriend = 50,
  tryingToReconnect = 60,
  waitingOpponentReconnection = 70,
  creatingIndividualRoom = 80,
  playingOffline = 90,
  leavingBattle = 100
};
BOOST_DESCRIBE_ENUM(BattleConnectionStatus, undefined, connected, searchingRandomOponent,
                    waitingRandomOpponent, searchingFriend, waitingForFriend, tryingToReconnect,
                    waitingOpponentReconnection, creatingIndividualRoom, playingOffline,
                    leavingBattle)

// Half the width of the window of ratings in which an opponent is sought.
enum RatingDifference { firstStep = 100, secondStep = 300, thirdStep = 500 };

class BattleNetworkManager : public Component, public BattleRelayListener {
 public:
  BattleConnectionStatus battleConnectionStatus = BattleConnectionStatus::undefined;

  void Setup(BattleManager* battle);
  void SetOffline() { battleConnectionStatus = BattleConnectionStatus::playingOffline; }
  void MoveToBattleRoom(MatchType playMode);
  // The room of the search has no place for the player. The search starts again, and a room that
  // has said so is never stayed in again: finding it counts as finding none.
  void SearchAgainElsewhere();
  void FoundOpponent() { battleConnectionStatus = BattleConnectionStatus::connected; }
  // The computer takes the place of the opponent, so the room is hidden from matchmaking.
  void UseAiRoom();
  void TryReconnecting(bool skipReconnectAttempt);
  // Gives the room up for good, but stays in the scene.
  void AbandonRoom();
  void LeaveBattle();

 private:
  void OnDestroyed() override;

  void EventJoinedLobby() override;
  void EventFailedToConnectToServer() override;
  void EventDisconnected() override;
  void EventRandomJoinFailed() override;
  void EventJoinedRoom(const std::vector<std::string>& playerNames, const std::string& roomName,
                       int numberOfRooms) override;
  void EventOtherPlayerJoinedRoom(const std::string& playerName) override;
  void EventPlayerDisconnected(const std::string& playerName) override;
  bool IsAgainstAI() const override;
  std::string OpponentPlayerId() const override;

  void ConnectToBattleRoom(MatchType playMode);
  void WidenRankedSearch();
  void ReportFailedSearch(MatchType matchType, int closedDeckWins);
  int ClosedDeckWins() const;
  void JoinedRoomOfSearch(const std::string& roomName, int numberOfPlayers, int numberOfRooms);
  void WelcomeOpponent(const std::string& playerName);
  void ReturnToRoom();
  void Reconnected();
  void AwaitOpponent();
  Routine WaitAndTryToReconnect();

  BattleManager* manager = nullptr;
  Ref<NetworkCustomManager> networkManager;
  int currentRatingDiff = firstStep;
  int reconnectionAttempts = 0;
  bool hasSoughtRoom = false;
  std::set<std::string> roomsWithoutPlace;
  bool leftRoomWithoutPlace = false;  // The lobby goes on as after a failed random join.
};

}  // namespace sb
