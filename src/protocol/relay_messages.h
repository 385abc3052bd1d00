// The frames between a client and the relay. On the wire each is ["Name", {fields}].
#pragma once

#include <variant>

#include "base/json.h"
#include "protocol/relay_types.h"

namespace sb::relay {

inline constexpr std::size_t kMaxFrameBytes = 16 << 10;
// The relay's frames are larger than a client's: they add a sender, or a room to each friend.
inline constexpr std::size_t kMaxServerFrameBytes = 8 * kMaxFrameBytes;
inline constexpr std::size_t kMaxFriendsInLookup = 200;

// From the client.

// The first frame. The relay drops a client that it has not heard for `silenceSeconds`.
struct Hello {
  static constexpr std::string_view kName = "Hello";
  std::string ticket;
  std::string gameVersion;
  int silenceSeconds = 10;
  SB_FIELDS(ticket, gameVersion, silenceSeconds)
};

struct Ping {
  static constexpr std::string_view kName = "Ping";
  void Fields(auto&&) {}
};

// The lobby and the options apply when the room is created. Seats are kept for expected players.
struct EnterRoom {
  static constexpr std::string_view kName = "EnterRoom";
  std::string name;
  bool mayJoin = false;
  bool mayCreate = false;
  std::string lobby;
  RoomOptions options;
  std::vector<std::string> expectedPlayers;
  SB_FIELDS(name, mayJoin, mayCreate, lobby, options, expectedPlayers)
};

struct JoinRandomRoom {
  static constexpr std::string_view kName = "JoinRandomRoom";
  RoomSearch search;
  SB_FIELDS(search)
};

struct LeaveRoom {
  static constexpr std::string_view kName = "LeaveRoom";
  void Fields(auto&&) {}
};

struct SetRoomVisible {
  static constexpr std::string_view kName = "SetRoomVisible";
  bool visible = true;
  SB_FIELDS(visible)
};

struct FindFriends {
  static constexpr std::string_view kName = "FindFriends";
  std::vector<std::string> playerIds;
  SB_FIELDS(playerIds)
};

// To one actor of the room, or with the target 0 to all the others.
struct Call {
  static constexpr std::string_view kName = "Call";
  int target = 0;
  std::string view;
  std::string method;
  Json arguments;
  SB_FIELDS(target, view, method, arguments)
};

// From the relay.

// The client is now in the default lobby.
struct Welcome {
  static constexpr std::string_view kName = "Welcome";
  std::string playerId;
  SB_FIELDS(playerId)
};

// The player has connected again elsewhere, and this connection is about to close.
struct Replaced {
  static constexpr std::string_view kName = "Replaced";
  void Fields(auto&&) {}
};

struct Pong {
  static constexpr std::string_view kName = "Pong";
  void Fields(auto&&) {}
};

struct RoomEntered {
  static constexpr std::string_view kName = "RoomEntered";
  RelayRoom room;
  bool created = false;
  int roomsInLobby = 0;
  SB_FIELDS(room, created, roomsInLobby)
};

struct RoomRefused {
  static constexpr std::string_view kName = "RoomRefused";
  RoomRefusal reason = RoomRefusal::NotFound;
  SB_FIELDS(reason)
};

// The client is back in the default lobby.
struct RoomLeft {
  static constexpr std::string_view kName = "RoomLeft";
  void Fields(auto&&) {}
};

struct RoomVisibility {
  static constexpr std::string_view kName = "RoomVisibility";
  bool visible = true;
  SB_FIELDS(visible)
};

struct PlayerJoined {
  static constexpr std::string_view kName = "PlayerJoined";
  RelayPlayer player;
  SB_FIELDS(player)
};

struct PlayerLeft {
  static constexpr std::string_view kName = "PlayerLeft";
  RelayPlayer player;
  SB_FIELDS(player)
};

struct FriendsFound {
  static constexpr std::string_view kName = "FriendsFound";
  std::vector<FriendPresence> friends;
  SB_FIELDS(friends)
};

// The sender is stamped by the relay.
struct Called {
  static constexpr std::string_view kName = "Called";
  RelayPlayer sender;
  std::string view;
  std::string method;
  Json arguments;
  SB_FIELDS(sender, view, method, arguments)
};

using ClientMessage = std::variant<Hello, Ping, EnterRoom, JoinRandomRoom, LeaveRoom,
                                   SetRoomVisible, FindFriends, Call>;
using ServerMessage = std::variant<Welcome, Replaced, Pong, RoomEntered, RoomRefused, RoomLeft,
                                   RoomVisibility, PlayerJoined, PlayerLeft, FriendsFound, Called>;

std::string Encode(const ClientMessage& message);
std::string Encode(const ServerMessage& message);
// Empty for a frame that is malformed or too large.
std::optional<ClientMessage> DecodeClientMessage(std::string_view frame);
std::optional<ServerMessage> DecodeServerMessage(std::string_view frame);

}  // namespace sb::relay
