// Players, rooms and searches on the relay.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/enums.h"
#include "base/fields.h"

namespace sb {

struct RelayPlayer {
  std::string name;      // The back-end player id.
  int actorNumber = 0;   // From 1, and never used twice in one room.
  bool isLocal = false;  // Known to the client only.
  SB_FIELDS(name, actorNumber)

  bool operator==(const RelayPlayer&) const = default;
};

// A flag is a property with the value 1.
using RoomProperties = std::map<std::string, int>;

struct RoomOptions {
  int maxPlayers = 2;
  bool isOpen = true;
  bool isVisible = true;  // A hidden room can be joined by name only.
  RoomProperties properties;
  std::vector<std::string> lobbyProperties;  // The properties that a filter can read.
  int emptyRoomTtlMs = 0;
  SB_FIELDS(maxPlayers, isOpen, isVisible, properties, lobbyProperties, emptyRoomTtlMs)
};

struct RelayRoom {
  std::string name;
  std::string lobby;  // Empty for the default lobby.
  RoomOptions options;
  std::vector<RelayPlayer> players;  // In the order of their arrival.
  SB_FIELDS(name, lobby, options, players)
};

struct RoomSearch {
  std::string lobby;
  std::string filter;  // Such as "C0 < 1300 AND C0 > 1100". Empty for any room.
  RoomProperties expectedProperties;
  int maxPlayers = 0;  // 0 for any size.
  SB_FIELDS(lobby, filter, expectedProperties, maxPlayers)
};

enum class RoomRefusal { NotFound, Full, Closed, NameTaken, NoMatch, Invalid };
BOOST_DESCRIBE_ENUM(RoomRefusal, NotFound, Full, Closed, NameTaken, NoMatch, Invalid)

struct FriendPresence {
  std::string userId;
  bool isOnline = false;
  bool isInRoom = false;
  std::string room;
  SB_FIELDS(userId, isOnline, isInRoom, room)
};

}  // namespace sb
