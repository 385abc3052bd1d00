// A battle's hold on the relay: finding its room, keeping the connection, and leaving.
#pragma once

#include "base/enums.h"
#include "battle/match_type.h"
#include "engine/scene/component.h"

namespace sb {

class BattleManager;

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

class BattleNetworkManager : public Component {
 public:
  BattleConnectionStatus battleConnectionStatus = BattleConnectionStatus::undefined;

  void Setup(BattleManager* battle);
  void SetOffline() { battleConnectionStatus = BattleConnectionStatus::playingOffline; }
  void MoveToBattleRoom(MatchType playMode);
  // The computer takes the place of the opponent, so the room is hidden from matchmaking.
  void UseAiRoom();
  void LeaveBattle();

 private:
  BattleManager* manager = nullptr;
};

}  // namespace sb
