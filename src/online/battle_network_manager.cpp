// What each event of the relay means in each state of the connection. An event that is not named
// for a state has crossed a change of state on its way, and is ignored.
#include "online/battle_network_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "engine/scene/stage.h"
#include "online/battle_comms_manager.h"
#include "online/relay/network_custom_manager.h"

namespace sb {
namespace {

using enum BattleConnectionStatus;

constexpr float kConnectRetrySeconds = 1.5f;

}  // namespace

void BattleNetworkManager::Setup(BattleManager* battle) {
  manager = battle;
  // An existing network manager is taken over, and one is built only when there is none.
  networkManager = NetworkCustomManager::singletonManager;
  if (!networkManager) networkManager = NetworkCustomManager::Build(Stage::SceneRoot());
  networkManager->SetBattleManager(this);
}

// However the scene ends, the opponent is not left waiting in the room.
void BattleNetworkManager::OnDestroyed() {
  // A battle that never sought a room has none to leave.
  if (hasSoughtRoom && networkManager) networkManager->LeaveRoom();
}

bool BattleNetworkManager::IsAgainstAI() const { return manager->IsAgainstAI(); }

std::string BattleNetworkManager::OpponentPlayerId() const { return manager->opponentPlayerId; }

void BattleNetworkManager::EventJoinedLobby() {
  switch (battleConnectionStatus) {
    case searchingRandomOponent:
      // The exchange clears the flag, so only the first lobby visit after leaving such a room
      // counts as a failed join; the next one searches as usual.
      if (std::exchange(leftRoomWithoutPlace, false)) return EventRandomJoinFailed();
      return ConnectToBattleRoom(manager->matchType);
    case searchingFriend:
    case creatingIndividualRoom: return ConnectToBattleRoom(manager->matchType);
    case tryingToReconnect: return ReturnToRoom();
    default: return;
  }
}

void BattleNetworkManager::EventJoinedRoom(const std::vector<std::string>& playerNames,
                                           const std::string& roomName, int numberOfRooms) {
  switch (battleConnectionStatus) {
    case connected:
      if (manager->IsAgainstOnlineBot()) networkManager->HideCurrentRoom();
      return;
    case searchingRandomOponent:
      return JoinedRoomOfSearch(roomName, Count(playerNames), numberOfRooms);
    case tryingToReconnect:
      if (manager->IsAgainstOnlineBot()) {
        networkManager->HideCurrentRoom();  // It may have been made anew, as it was at first.
        return Reconnected();
      }
      // The opponent may have dropped out while this device was away, so being back in the room is
      // not enough to go on playing.
      if (std::ranges::count(playerNames, manager->opponentPlayerId) > 0) return Reconnected();
      return AwaitOpponent();
    // The battle was given up while the join was still under way, so the room is left as soon as
    // it is entered.
    case leavingBattle: return networkManager->LeaveRoom();
    default: return;
  }
}

void BattleNetworkManager::EventOtherPlayerJoinedRoom(const std::string& playerName) {
  const bool isOpponent = playerName == manager->opponentPlayerId;
  // A case that breaks out of the switch ends in the wrong-room message below; one that returns
  // sends none.
  switch (battleConnectionStatus) {
    case searchingRandomOponent: return WelcomeOpponent(playerName);
    case searchingFriend:
      if (isOpponent) return WelcomeOpponent(playerName);
      break;
    case waitingOpponentReconnection:
      if (isOpponent) return Reconnected();
      break;
    case connected: break;
    default: return;
  }
  Log::Warning("{} has no business in this room", playerName);
  // The message reaches the whole room, but only devices still searching for an opponent act on
  // it.
  manager->commsManager->SendWrongRoomMessage();
}

void BattleNetworkManager::EventPlayerDisconnected(const std::string& playerName) {
  if (playerName != manager->opponentPlayerId) return;
  // Only a connected battle starts to wait. When it is waiting already, or has lost its own
  // connection, a further report changes nothing.
  if (battleConnectionStatus == connected) return AwaitOpponent();
  if (battleConnectionStatus == searchingFriend)
    manager->online->CancelMatchResult("The friend left before the duel began", false);
}

// The relay connects again by itself, and its lobby event takes things from there.
void BattleNetworkManager::EventDisconnected() {
  switch (battleConnectionStatus) {
    case connected:
    case waitingOpponentReconnection:
      // Our own loss takes over from waiting for the opponent: the room has to be reached again
      // before anyone can be seen in it.
      battleConnectionStatus = tryingToReconnect;
      // True says that this device lost the connection; AwaitOpponent passes false for the
      // opponent's loss.
      return manager->reconnection->DisconnectedDuringBattle(true);
    case tryingToReconnect: return TryReconnecting(true);
    default: return;
  }
}

void BattleNetworkManager::EventFailedToConnectToServer() {
  if (battleConnectionStatus == playingOffline || battleConnectionStatus == leavingBattle) return;
  // A pending wait is replaced, so several failures lead to one attempt: with failures at 0 and
  // 1.0 s, it comes at 2.5 s.
  Stop("WaitAndTryToReconnect");
  Start("WaitAndTryToReconnect", WaitAndTryToReconnect());
}

Routine BattleNetworkManager::WaitAndTryToReconnect() {
  co_await Seconds(kConnectRetrySeconds);
  ++reconnectionAttempts;
  networkManager->ConnectToServer();
}

void BattleNetworkManager::TryReconnecting(bool skipReconnectAttempt) {
  Log::Info("Attempt {} to get back into the battle's room", ++reconnectionAttempts);
  // When skipped, the attempt is only counted, and EventJoinedLobby calls ReturnToRoom once the
  // relay is back.
  if (!skipReconnectAttempt) ReturnToRoom();
}

void BattleNetworkManager::ReturnToRoom() {
  // A lobby event can still arrive after the match was cancelled, and must not lead back into its
  // room.
  if (manager->matchCancelled) return;
  // The computer can step in before the search has led into any room.
  if (networkManager->battleRoomName.empty() && networkManager->relay->InLobby())
    return networkManager->DoJoinIndividualRoom();
  networkManager->ReconnectToBattleRoom();
}

void BattleNetworkManager::Reconnected() {
  // The status changes before the call, so whatever the call sets off already finds the battle
  // connected.
  battleConnectionStatus = connected;
  manager->reconnection->SuccessfulReconnection();
}

void BattleNetworkManager::AwaitOpponent() {
  battleConnectionStatus = waitingOpponentReconnection;
  manager->reconnection->DisconnectedDuringBattle(false);
}

void BattleNetworkManager::AbandonRoom() {
  // From here on lobby and disconnection events are ignored, a failed connection is not retried,
  // and a room entered late is left again.
  battleConnectionStatus = leavingBattle;
  if (hasSoughtRoom) networkManager->LeaveRoom();
}

void BattleNetworkManager::LeaveBattle() {
  // The room is given up first, so the battle hears that leaving has finished only after that.
  AbandonRoom();
  manager->online->FinishedLeavingBattle();
}

}  // namespace sb
