// The rooms of the relay, and the rules for who may enter which. Each version of the game has rooms
// of its own, since two versions cannot play one battle.
#pragma once

#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <variant>

#include "protocol/relay_messages.h"

namespace sb {

class RoomLedger;
struct KeptInvitation;
struct KeptRoom;

struct Room : RelayRoom {
  // The seat of a player whose connection was lost, who keeps the same actor number.
  struct HeldSeat {
    int actorNumber;
    double since;
  };

  std::string gameVersion;
  // When the name is a player's: that player, those invited, and those matched with them. Nobody
  // else comes in by name.
  std::set<std::string> members;
  std::set<std::string> expectedPlayers;  // Their seats are kept.
  std::map<std::string, HeldSeat> heldSeats;
  int lastActorNumber = 0;
  double emptySince = 0;  // When the last player left and the last held seat ended.
  double emptyUntil = 0;  // When it goes, if it stays empty.
  std::int64_t serial = 0;
  bool isKept = false;    // In the ledger.
  bool isListed = false;  // Among the matchable rooms of its lobby.
  bool isSetAside = false;

  // It is named by a player's id, and is where that player can be challenged.
  bool IsPersonal() const;
  bool IsClaimed() const { return !members.empty(); }
  bool Holds(std::string_view playerId) const;
  // Nobody is in it, and no seat is held.
  bool IsEmpty() const;
};

class RoomDirectory {
 public:
  struct Seat {
    Room* room;  // Good for as long as anybody is in it.
    bool created;
  };
  using Outcome = std::variant<Seat, RoomRefusal>;

  // Without a ledger the rooms live in memory only. With one, the rooms that it kept are back, each
  // with the seats of all its players held, and each change to a match's room is written to it.
  explicit RoomDirectory(RoomLedger* ledger = nullptr);

  // The player becomes the last of the room's players. A guest of a personal room has to be a
  // friend of its owner.
  Outcome Enter(const std::string& gameVersion, const std::string& playerId,
                const relay::EnterRoom& wish, bool isOwnersFriend = false);
  // The oldest room that fits, of the first `mostRooms` that are matchable; `looked` tells how
  // many of them it looked at.
  Outcome EnterAny(const std::string& gameVersion, const std::string& playerId,
                   const RoomSearch& search, int mostRooms = std::numeric_limits<int>::max(),
                   int* looked = nullptr);
  // The player has left on purpose, and gives the seat up.
  void Leave(Room& room, const std::string& playerId);
  // The player's connection has gone. Outside a personal room the seat is held for a while, and the
  // player gives it up by entering another room.
  void Lose(Room& room, const std::string& playerId);
  void SetVisible(Room& room, bool visible);

  // The host and the guest, and nobody else, may make and enter the room of that name, unless
  // somebody has made it already. It is forgotten when unused for a while, or when the host
  // invites to another.
  void Invite(const std::string& gameVersion, const std::string& name, const std::string& host,
              const std::string& guest);

  int MatchableRoomsBeside(const Room& room) const;
  void RemoveExpired();

 private:
  using Key = std::pair<std::string, std::string>;  // The game version, and a name.

  using RoomNode = std::map<Key, Room>::node_type;

  struct Invitation {
    std::string host;
    std::set<std::string> players;
    double since;
  };

  struct OlderFirst {
    bool operator()(const Room* a, const Room* b) const { return a->serial < b->serial; }
  };
  // A lobby's rooms that a random join may take, oldest first.
  using Lobby = std::set<Room*, OlderFirst>;
  // Empty rooms by the time when they go.
  using Expiry = std::pair<double, Room*>;

  // Those to whom a room of that name would belong, or nobody.
  std::set<std::string> ClaimantsOf(const Key& key) const;
  bool MayUseName(const Key& key, const std::string& playerId) const;
  Outcome Create(const Key& key, const std::string& playerId, const relay::EnterRoom& wish);
  Outcome Join(Room& room, const std::string& playerId, const relay::EnterRoom& wish,
               bool isOwnersFriend);
  Seat Seated(Room& room, const std::string& playerId, bool created);
  void EndHeldSeat(const std::string& playerId);
  void Uninvite(const Key& key);
  // Out of the ledger.
  void ForgetKept(const Key& key);
  void NoteIfEmpty(Room& room);
  // Out of the way of a new room of its name, for those who hold its seats.
  void SetAside(Room& room);
  void Remove(Room& room);
  // Into its lobby's matchable rooms or out of them, as it now is.
  void Relist(Room& room);
  void Restore(const KeptRoom& kept);
  void Restore(const KeptInvitation& kept);
  // Into the ledger, or out of it, after any change to who is in the room or may come back.
  void Changed(Room& room);

  RoomLedger* ledger;
  std::int64_t lastSerial = 0;

  std::map<Key, Room> rooms;
  std::unordered_map<const Room*, RoomNode> setAside;  // Their addresses stay the same.
  std::map<std::string, Room*> heldSeats;  // By player: one can hold a seat in one room only.
  std::map<Key, Lobby> lobbies;            // Without personal rooms.
  std::set<Expiry> emptyRooms;
  std::map<Key, Invitation> invitations;
  std::map<std::string, Key> invitationsByHost;  // One each, the latest.
  // Those in the ledger, by when they were sent: after the room is made they stay there for as long
  // as they would have lasted, for a restart before the two have met.
  std::map<Key, double> keptInvitations;
};

}  // namespace sb
