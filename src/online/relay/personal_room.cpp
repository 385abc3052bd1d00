// The main menu's rooms: the player's own, a friend's, and the lookup of where friends are.
#include <utility>

#include "base/log.h"
#include "online/relay/network_custom_manager.h"

namespace sb {

// Every wait here is for this, and not for one outcome that might never come.
Routine NetworkCustomManager::Settle() {
  return Until([this] { return GetConnectionStatus() != ConnectionStatus::changing; });
}

// It may end elsewhere: disconnected, or in a room that somebody else has asked for meanwhile. A
// battle that has begun is never taken out of its room.
Routine NetworkCustomManager::ReturnToLobby() {
  co_await Settle();
  if (!Battle() && relay->LeaveRoom()) co_await Settle();
}

Routine NetworkCustomManager::JoinPersonalRoom(Done onComplete) {
  joinPersonalRoomAfterJoinedLobby = false;
  co_await ReturnToLobby();
  if (relay->InLobby() && !Battle()) {
    relay->JoinOrCreateRoom(relay->PlayerName(), {.maxPlayers = 2});
    co_await Settle();
  }
  if (!relay->InRoom()) Log::Warning("The personal room could not be joined");
  if (onComplete) onComplete();
}

Routine NetworkCustomManager::JoinFriendRoom(std::string friendRoomName, FriendFound callback) {
  co_await Until([this] { return !lookingUpFriends; });
  co_await ReturnToLobby();
  if (!Battle() && relay->JoinRoom(friendRoomName)) co_await Settle();

  const std::vector<RelayPlayer> others = GetCurrentPlayerList();
  if (!others.empty() && relay->Room()->name == friendRoomName) co_return callback(others.front());
  co_await JoinPersonalRoom();
  callback(std::nullopt);
}

void NetworkCustomManager::GetFriends(std::vector<std::string> friendList, FriendsFound callback) {
  Start(LookUpFriends(std::move(friendList), std::move(callback)));
}

Routine NetworkCustomManager::LookUpFriends(std::vector<std::string> friendList,
                                            FriendsFound callback) {
  co_await Until([this] { return !lookingUpFriends; });
  lookingUpFriends = true;
  co_await ReturnToLobby();
  friendsFound.reset();
  if (relay->FindFriends(std::move(friendList))) {
    co_await Until([this] { return friendsFound || !relay->IsConnected(); });
  } else {
    Log::Warning("The relay cannot be asked for friends now");
  }
  const auto answer = std::exchange(friendsFound, {});
  co_await JoinPersonalRoom();
  lookingUpFriends = false;
  callback(answer);
}

void NetworkCustomManager::OnFriendsFound(const std::vector<FriendPresence>& friends) {
  friendsFound = friends;
}

void NetworkCustomManager::LeaveCurrentRoom() {
  switch (const ConnectionStatus status = GetConnectionStatus()) {
    case ConnectionStatus::lobby: return;
    case ConnectionStatus::inRoom: return LeaveRoom();
    case ConnectionStatus::disconnected: return ConnectToServer();
    default: Log::Warning("No room can be left while the connection is {}", status);
  }
}

}  // namespace sb
