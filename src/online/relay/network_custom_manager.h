// The game's one client of the relay, on the persistent node "NetworkManager". It keeps the player
// connected and, in the main menu, in a personal room where friends can find them. Every relay
// event goes to the battle while one is registered, and otherwise to the main menu.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "net/relay_client.h"
#include "online/relay/relay_listeners.h"

namespace sb {

struct ConnectionSettingsData;

// The relay has no stop between the connection and the lobby, so of these only lobby, inRoom,
// disconnected and changing occur.
enum class ConnectionStatus {
  undefined = 0,
  connected = 1,
  lobby = 2,
  mainMenu = 3,
  inRoom = 4,
  disconnected = 5,
  changing = 6,
  limbo = 7
};
BOOST_DESCRIBE_ENUM(ConnectionStatus, undefined, connected, lobby, mainMenu, inRoom, disconnected,
                    changing, limbo)

class NetworkCustomManager : public Component, RelayListener {
 public:
  using Done = std::function<void()>;
  using FriendFound = std::function<void(const std::optional<RelayPlayer>& player)>;
  using FriendsFound = std::function<void(const std::optional<std::vector<FriendPresence>>&)>;

  static inline Ref<NetworkCustomManager> singletonManager;

  // Returns the single instance. A second one removes itself.
  static NetworkCustomManager* Build(Node* parent);

  // A registration ends with its screen.
  template <std::derived_from<MenuRelayListener> Screen>
  void SetMenuManager(Screen* screen) {
    menuManager = screen;
  }
  template <std::derived_from<BattleRelayListener> Screen>
  void SetBattleManager(Screen* screen) {
    battleNetworkManager = screen;
  }

  // The connection.

  // Connects, or sees to it that the player is in a room. `onComplete` is called once that has
  // succeeded or failed.
  void StartConnection(const std::string& userId, const std::string& gameVersion,
                       const ConnectionSettingsData& connectionSettings, Done onComplete = {});
  // The relay knows a player by the signed-in id, whatever their display name. This connects again
  // if another player has signed in.
  static void UpdatePlayerName();
  ConnectionStatus GetConnectionStatus() const;
  void ConnectToServer();
  void ReconnectToRelay();

  // Rooms of the menu. Each of these ends, also when the connection is lost.

  Routine JoinPersonalRoom(Done onComplete = {});
  // Without the friend, the player is back in their own room before the answer.
  Routine JoinFriendRoom(std::string friendRoomName, FriendFound callback);
  // Takes the player out of the personal room and back in before the answer.
  void GetFriends(std::vector<std::string> friendList, FriendsFound callback);
  // Connects instead when disconnected.
  void LeaveCurrentRoom();

  // Rooms of a battle. The bounds of a search are exclusive.

  // False when the battle has to wait for the next lobby event.
  bool PrepareToConnectToBattleRoom();
  void DoJoinRandomRankedRoom(int maxRating, int minRating);
  void DoJoinRandomClosedDeckRoom(int maxWins, int minWins);
  void DoJoinRandomPracticeRoom();
  void DoJoinCasualGameRoom();
  void DoJoinIndividualRoom();
  void DoCreateRankedRoom(int maxPlayers, bool isOpen, bool isVisible, int playerEloRating);
  void DoCreateClosedDeckRoom(int maxPlayers, bool isOpen, bool isVisible, int playerWins);
  void DoCreatePracticeRoom(int maxPlayers, bool isOpen, bool isVisible);
  void HideCurrentRoom();
  void ReconnectToBattleRoom();
  void DoRejoinSavedRoom();
  void LeaveRoom();
  Routine LeaveBattle(Done onLeft);

  // The others in the room.
  std::vector<RelayPlayer> GetCurrentPlayerList() const { return relay->OtherPlayers(); }

  RelayClient* relay = nullptr;

  // The room joined last during a battle, for rejoining it.
  std::string battleRoomName;
  RoomOptions challengeRoomOptions;
  std::string currentTypedLobby;

 private:
  static constexpr std::string_view kBattleRoomPrefix = "BattleRoom_";

  void OnCreated() override;
  void OnDestroyed() override;
  void OnPaused() override;
  void OnResumed() override { OnPaused(); }

  void OnJoinedLobby() override;
  void OnFailedToConnect() override;
  void OnDisconnected(DisconnectCause cause) override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(RoomRefusal reason) override;
  void OnRandomJoinFailed() override;
  void OnPlayerJoined(const RelayPlayer& player) override;
  void OnPlayerLeft(const RelayPlayer& player) override;
  void OnFriendsFound(const std::vector<FriendPresence>& friends) override;

  MenuRelayListener* Menu() const;
  MenuRelayListener* ShownMenu() const;
  BattleRelayListener* Battle() const;
  void FinishStarting();
  void SaveBattleRoom();
  void CreateOwnRoom(std::string_view prefix, const RoomOptions& options,
                     const std::string& lobby = {});
  Routine Settle();
  Routine ReturnToLobby();
  Routine LookUpFriends(std::vector<std::string> friendList, FriendsFound callback);

  Ref<Component> menuManager;
  Ref<Component> battleNetworkManager;
  bool connectionStarted = false;
  bool joinPersonalRoomAfterJoinedLobby = false;
  bool disconnectOnPause = false;
  std::string currentGameVersion;
  Done onConnectionStartedCallback;
  bool lookingUpFriends = false;
  std::optional<std::vector<FriendPresence>> friendsFound;
};

}  // namespace sb
