// The connection, and the routing of its events.
#include "online/relay/network_custom_manager.h"

#include <utility>

#include "base/log.h"
#include "engine/scene/node.h"
#include "menu/match_context.h"
#include "net/connection.h"
#include "protocol/records/live_settings.h"

namespace sb {

// Keeps one relay connection for the whole program and passes its events to the battle or the
// menu. StartConnection stores a callback, which runs when the menu handles the lobby event, when
// connecting fails, or when a live connection can be reused. Most handlers try the battle listener
// first and turn to the menu only without one. A second instance destroys itself in OnCreated, so
// Build hands back the existing singleton instead of the one just added.
NetworkCustomManager* NetworkCustomManager::Build(Node* parent) {
  auto* manager = parent->AddChild("NetworkManager")->Add<NetworkCustomManager>();
  return singletonManager ? singletonManager.Get() : manager;
}

void NetworkCustomManager::OnCreated() {
  if (singletonManager) {
    Log::Warning("Destroying this NetworkCustomManager because a different one already exists");
    return node->Destroy();
  }
  singletonManager = this;
  node->MakePersistent();
  relay = &Connection::Relay();
  relay->listener = this;
}

void NetworkCustomManager::OnDestroyed() {
  // A duplicate destroyed in OnCreated never got a relay. Without this check it would go on to
  // clear the listener and drop the connection that belong to the singleton.
  if (!relay || !Connection::Exists()) return;
  relay->listener = nullptr;
  relay->Disconnect();
}

void NetworkCustomManager::OnPaused() {
  if (disconnectOnPause && relay->IsConnected()) relay->Disconnect();
}

MenuRelayListener* NetworkCustomManager::Menu() const {
  // The cast gives null both when no manager is set and when it does not implement the listener,
  // so callers test the result.
  return dynamic_cast<MenuRelayListener*>(menuManager.Get());
}

MenuRelayListener* NetworkCustomManager::ShownMenu() const {
  return MatchContext::currentScene == CurrentScene::MainMenu ? Menu() : nullptr;
}

BattleRelayListener* NetworkCustomManager::Battle() const {
  return dynamic_cast<BattleRelayListener*>(battleNetworkManager.Get());
}

void NetworkCustomManager::StartConnection(const std::string& userId,
                                           const std::string& gameVersion,
                                           const ConnectionSettingsData& connectionSettings,
                                           Done onComplete) {
  onConnectionStartedCallback = std::move(onComplete);
  // A connection under another player's id does not count as live and is replaced further down.
  const bool isLive = relay->State() != RelayState::Disconnected && relay->PlayerName() == userId;
  if (connectionStarted && isLive && !MatchContext::currentlyOffline) {
    // Already in a room, the start is complete at once. Otherwise the callback waits until the
    // personal room routine reports back.
    if (relay->InRoom()) return FinishStarting();
    Start(JoinPersonalRoom([this] { FinishStarting(); }));
    return;
  }

  connectionStarted = true;
  joinPersonalRoomAfterJoinedLobby = true;
  disconnectOnPause = connectionSettings.DisconnectOnPause;
  relay->settings = {connectionSettings.QuickResends, connectionSettings.MaxResendsBeforeDisconnect,
                     connectionSettings.BackgroundTimeout};
  currentGameVersion = gameVersion;
  // The lobby event is what puts the menu online, and only a new connection is sure to bring one.
  if (!isLive || relay->IsConnected()) relay->Disconnect();
  ConnectToServer();
}

void NetworkCustomManager::FinishStarting() {
  // The member is emptied before the call, so the callback runs once however many events follow.
  // It may also call StartConnection itself, and the callback stored by that call is not lost.
  if (const Done callback = std::exchange(onConnectionStartedCallback, {})) callback();
}

void NetworkCustomManager::UpdatePlayerName() {
  if (!singletonManager) return;
  RelayClient& relay = *singletonManager->relay;
  if (relay.PlayerName() != Connection::Backend().PlayerId()) relay.Disconnect();
}

ConnectionStatus NetworkCustomManager::GetConnectionStatus() const {
  switch (relay->State()) {
    case RelayState::Disconnected: return ConnectionStatus::disconnected;
    case RelayState::InLobby: return ConnectionStatus::lobby;
    case RelayState::InRoom: return ConnectionStatus::inRoom;
    default: return ConnectionStatus::changing;
  }
}

void NetworkCustomManager::ConnectToServer() { relay->Connect(currentGameVersion); }

void NetworkCustomManager::ReconnectToRelay() {
  // Before StartConnection there is no game version to connect with.
  if (connectionStarted) ConnectToServer();
}

void NetworkCustomManager::OnJoinedLobby() {
  // A battle takes the event alone: the menu stays as it is and no personal room is joined.
  if (BattleRelayListener* battle = Battle()) return battle->EventJoinedLobby();
  MenuRelayListener* menu = ShownMenu();
  if (!menu) return;
  menu->SwitchToOfflineMode(false);
  if (joinPersonalRoomAfterJoinedLobby) Start(JoinPersonalRoom());
  // This does not wait for the personal room, so the callback may run while the join is still
  // under way.
  FinishStarting();
}

void NetworkCustomManager::OnFailedToConnect() {
  if (BattleRelayListener* battle = Battle()) return battle->EventFailedToConnectToServer();
  // Unlike the lobby event, a failure reaches the menu in any scene. The start callback runs here
  // too, so it means that the attempt is over, not that the player is online.
  MenuRelayListener* menu = Menu();
  if (!menu) return;
  menu->SwitchToOfflineMode(true);
  FinishStarting();
}

void NetworkCustomManager::OnDisconnected(DisconnectCause cause) {
  // Here the battle does not keep the event to itself, and a shown menu is told as well. The flag
  // makes the next lobby event bring the player back to their personal room.
  if (BattleRelayListener* battle = Battle()) battle->EventDisconnected();
  if (MenuRelayListener* menu = ShownMenu()) {
    menu->SwitchToOfflineMode(true);
    joinPersonalRoomAfterJoinedLobby = true;
  }
  // Two devices with one account would otherwise throw each other out without end.
  if (cause != DisconnectCause::Replaced) ConnectToServer();
}

void NetworkCustomManager::OnCreatedRoom() {
  if (BattleRelayListener* battle = Battle()) battle->EventCreatedRoom();
}

void NetworkCustomManager::OnJoinedRoom() {
  // The room is copied because the battle may leave it while handling the event, when the relay's
  // own record can vanish.
  const RelayRoom room = *relay->Room();
  if (BattleRelayListener* battle = Battle()) {
    std::vector<std::string> names;
    for (const RelayPlayer& player : room.players) names.push_back(player.name);
    battle->EventJoinedRoom(names, room.name, relay->RoomsInLobby());
    // Saving comes after the event, so a room the battle has left at once is not kept for
    // rejoining.
    return SaveBattleRoom();
  }
  if (MatchContext::currentScene != CurrentScene::MainMenu) return;
  // A battle room entered while the main menu is showing has no battle to play in it, so it is
  // left again.
  if (room.name.find(kBattleRoomPrefix) != std::string::npos) return LeaveCurrentRoom();
  if (MenuRelayListener* menu = Menu()) menu->SwitchToOfflineMode(false);
}

void NetworkCustomManager::OnJoinRoomFailed(RoomRefusal reason) {
  Log::Warning("A room could not be entered: {}", reason);
}

void NetworkCustomManager::OnRandomJoinFailed() {
  if (BattleRelayListener* battle = Battle()) battle->EventRandomJoinFailed();
}

void NetworkCustomManager::OnPlayerJoined(const RelayPlayer& player) {
  if (BattleRelayListener* battle = Battle()) battle->EventOtherPlayerJoinedRoom(player.name);
}

void NetworkCustomManager::OnPlayerLeft(const RelayPlayer& player) {
  if (BattleRelayListener* battle = Battle()) battle->EventPlayerDisconnected(player.name);
}

}  // namespace sb
