// The rooms of the relay, and the rules for who may enter which. Each version of the game has rooms
// of its own, since two versions cannot play one battle.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <variant>

#include "protocol/relay_messages.h"

namespace sb {

struct Room : RelayRoom {
  std::string gameVersion;
  std::set<std::string> expectedPlayers;  // Their seats are kept.
  int lastActorNumber = 0;
  double emptySince = 0;

  // It is named by a player's id, and is where that player can be challenged.
  bool IsPersonal() const;
  bool Holds(std::string_view playerId) const;
};

class RoomDirectory {
 public:
  struct Seat {
    Room* room;  // Good for as long as anybody is in it.
    bool created;
  };
  using Outcome = std::variant<Seat, RoomRefusal>;

  // The player becomes the last of the room's players.
  Outcome Enter(const std::string& gameVersion, const std::string& playerId,
                const relay::EnterRoom& wish);
  // The oldest room that fits.
  Outcome EnterAny(const std::string& gameVersion, const std::string& playerId,
                   const RoomSearch& search);
  void Leave(Room& room, const std::string& playerId);

  int MatchableRoomsBeside(const Room& room) const;
  void RemoveExpired();

 private:
  using Key = std::pair<std::string, std::string>;  // The game version, and a name.

  Outcome Create(const Key& key, const std::string& playerId, const relay::EnterRoom& wish);
  void Remove(Room& room);

  std::map<Key, Room> rooms;
  std::map<Key, std::vector<Room*>> lobbies;  // Oldest first, and without personal rooms.
  std::set<Room*> emptyRooms;
};

}  // namespace sb
