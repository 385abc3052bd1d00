// The game's side of the relay. It connects as the player who is signed in to the back end, and is
// in the default lobby after connecting and after leaving a room.
#pragma once

#include <optional>
#include <span>

#include "base/json_fwd.h"
#include "net/transport.h"
#include "protocol/relay_types.h"

namespace sb {

class BackendClient;
class RelayView;

enum class RelayState { Disconnected, Connecting, InLobby, Joining, InRoom, Leaving };
BOOST_DESCRIBE_ENUM(RelayState, Disconnected, Connecting, InLobby, Joining, InRoom, Leaving)

enum class DisconnectCause {
  Requested,
  Lost,
  Replaced,  // The same player has connected from somewhere else.
};

// Events come at the start of a frame, never from within the call that caused them.
class RelayListener {
 public:
  virtual ~RelayListener() = default;

  virtual void OnJoinedLobby() {}
  virtual void OnFailedToConnect() {}
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnCreatedRoom() {}  // OnJoinedRoom follows.
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(RoomRefusal) {}  // Also for a room that could not be created.
  virtual void OnRandomJoinFailed() {}
  virtual void OnPlayerJoined(const RelayPlayer&) {}
  virtual void OnPlayerLeft(const RelayPlayer&) {}
  virtual void OnFriendsFound(const std::vector<FriendPresence>&) {}
};

// How a dead connection is noticed. A quiet relay is pinged, and an unanswered ping is repeated.
struct RelaySettings {
  int quickResends = 3;  // These first repeats come sooner.
  int maxResendsBeforeDisconnect = 7;
  int backgroundTimeout = 10;  // Seconds that the relay keeps a client that has gone quiet.
};

class RelayClient {
 public:
  RelayClient(Transport& transport, const BackendClient& backend)
      : transport(transport), backend(backend) {}
  ~RelayClient();

  // Ignored unless disconnected.
  void Connect(const std::string& gameVersion);
  void Disconnect();

  RelayState State() const { return state; }
  bool IsConnected() const { return state > RelayState::Connecting; }
  bool IsConnectedAndReady() const { return InLobby() || InRoom(); }
  bool InLobby() const { return state == RelayState::InLobby; }
  bool InRoom() const { return state == RelayState::InRoom; }

  // The player id of this connection, or of the last one.
  const std::string& PlayerName() const { return playerName; }
  RelayPlayer LocalPlayer() const;
  // Null outside a room.
  const RelayRoom* Room() const { return room ? &*room : nullptr; }
  std::vector<RelayPlayer> OtherPlayers() const;
  // The rooms open to a random join in the lobby of the room joined last, at that time.
  int RoomsInLobby() const { return roomsInLobby; }

  // These work in the lobby only. Elsewhere they return false, and no event follows.
  bool CreateRoom(const std::string& name, const RoomOptions& options,
                  const std::string& lobby = {});
  bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                        const std::string& lobby = {});
  bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedPlayers = {});
  bool JoinRandomRoom(const RoomSearch& search);
  // Works wherever the client is connected.
  bool FindFriends(std::vector<std::string> playerIds);

  // These work in a room only.
  bool LeaveRoom();
  bool SetRoomVisible(bool visible);

  RelayListener* listener = nullptr;
  RelaySettings settings;

 private:
  friend class Connection;
  friend class RelayView;
  struct Receiver;

  void Poll(std::span<const TransportEvent> events);
  void KeepAlive();
  void Send(const std::string& frame);
  bool AskForRoom(const std::string& frame, bool atRandom);
  void Drop(DisconnectCause cause);
  void ReportEndings();
  void SendCall(int target, const std::string& view, const std::string& method,
                const Json& arguments);
  void DeliverCall(const RelayPlayer& sender, const std::string& view, const std::string& method,
                   const Json& arguments);
  void Tell(auto event, const auto&... arguments);

  Transport& transport;
  const BackendClient& backend;
  RelayState state = RelayState::Disconnected;
  std::string playerName;
  std::optional<RelayRoom> room;
  int roomsInLobby = 0;
  bool joiningAtRandom = false;
  int linkId = 0;
  double lastSent = 0;
  double lastHeard = 0;
  double lastPing = 0;
  int unansweredPings = 0;
  // Connections that have ended and are not yet reported. No cause: it was never established.
  std::vector<std::optional<DisconnectCause>> endings;
  std::vector<RelayView*> views;
};

}  // namespace sb
