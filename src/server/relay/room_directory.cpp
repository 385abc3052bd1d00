#include "server/relay/room_directory.h"

#include <algorithm>

#include "base/clock.h"
#include "server/relay/lobby_filter.h"
#include "server/relay/room_ledger.h"
#include "server/store/player.h"

namespace sb {
namespace {

constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxProperties = 8;
constexpr int kMaxPlayers = 8;
constexpr int kMaxTtlMs = 5000;
// Longer than the game waits for a player who has lost the connection, on either side of a match.
constexpr double kSeatHoldSeconds = 40;
// Longer than the two games of a direct duel take to load the battle after the challenge.
constexpr double kInvitationSeconds = 120;

bool IsShort(const std::string& name) { return name.size() <= kMaxNameBytes; }

bool IsValid(const relay::EnterRoom& wish) {
  const RoomOptions& options = wish.options;
  return !wish.name.empty() && IsShort(wish.name) && IsShort(wish.lobby) &&
         options.maxPlayers >= 1 && options.maxPlayers <= kMaxPlayers &&
         options.emptyRoomTtlMs >= 0 && options.emptyRoomTtlMs <= kMaxTtlMs &&
         options.properties.size() <= kMaxProperties &&
         options.lobbyProperties.size() <= kMaxProperties &&
         Count(wish.expectedPlayers) < kMaxPlayers &&
         std::ranges::all_of(options.properties, [](auto& each) { return IsShort(each.first); }) &&
         std::ranges::all_of(options.lobbyProperties, IsShort) &&
         std::ranges::all_of(wish.expectedPlayers, IsShort);
}

bool HasExpired(const Room& room) {
  return room.IsEmpty() &&
         (Clock::RealSeconds() - room.emptySince) * 1000 >= room.options.emptyRoomTtlMs;
}

// Whether the room has a seat for the player and for those whom the player expects. The players in
// the room, those it expects and those whose seats it holds have theirs.
bool HasSeats(const Room& room, const std::string& playerId,
              const std::vector<std::string>& companions = {}) {
  std::set<std::string> seated = room.expectedPlayers;
  seated.insert(playerId);
  seated.insert(companions.begin(), companions.end());
  for (const RelayPlayer& player : room.players) seated.insert(player.name);
  for (const auto& held : room.heldSeats) seated.insert(held.first);
  return Count(seated) <= room.options.maxPlayers;
}

bool IsMatchable(const Room* room) {
  return room->options.isVisible && room->options.isOpen && !room->players.empty() &&
         Count(room->players) + Count(room->heldSeats) < room->options.maxPlayers;
}

bool Fits(const Room& room, const RoomSearch& search) {
  return (search.maxPlayers == 0 || search.maxPlayers == room.options.maxPlayers) &&
         std::ranges::includes(room.options.properties, search.expectedProperties);
}

// The player whose id ends a name after the kind of room ("BattleRoom_" and the like), or whose id
// the name is.
std::string OwnerOf(std::string_view name) {
  if (LooksLikeId(name)) return std::string(name);
  const std::size_t underscore = name.rfind('_');
  const std::string_view id = underscore == name.npos ? "" : name.substr(underscore + 1);
  return LooksLikeId(id) ? std::string(id) : "";
}

void TakeSeat(Room& room, const std::string& playerId) {
  const auto held = room.heldSeats.find(playerId);
  const int actorNumber =
      held != room.heldSeats.end() ? held->second.actorNumber : ++room.lastActorNumber;
  if (held != room.heldSeats.end()) room.heldSeats.erase(held);
  room.players.push_back({playerId, actorNumber});
}

}  // namespace

bool Room::IsPersonal() const { return LooksLikeId(name); }

bool Room::Holds(std::string_view playerId) const {
  return std::ranges::count(players, playerId, &RelayPlayer::name) > 0;
}

bool Room::IsEmpty() const { return players.empty() && heldSeats.empty(); }

RoomDirectory::RoomDirectory(RoomLedger* ledger) : ledger(ledger) {
  if (ledger) {
    for (const KeptRoom& kept : ledger->Rooms()) Restore(kept);
    // In the order sent, so that a host's latest is the one that holds.
    std::vector<KeptInvitation> sent = ledger->Invitations();
    std::ranges::sort(sent, {}, &KeptInvitation::sentAtUnixMs);
    for (const KeptInvitation& kept : sent) Restore(kept);
  }
}

RoomDirectory::Outcome RoomDirectory::Enter(const std::string& gameVersion,
                                            const std::string& playerId,
                                            const relay::EnterRoom& wish, bool isOwnersFriend) {
  if (!IsValid(wish)) return RoomRefusal::Invalid;
  const Key key{gameVersion, wish.name};
  // A player who asks for a new room, or for another one, is not coming back to the old.
  if (const auto held = heldSeats.find(playerId);
      held != heldSeats.end() &&
      (Key{held->second->gameVersion, held->second->name} != key || !wish.mayJoin)) {
    EndHeldSeat(playerId);
  }
  // Back to the seat, even in a room whose name a new one has taken.
  if (const auto held = heldSeats.find(playerId); held != heldSeats.end()) {
    return Join(*held->second, playerId, wish, isOwnersFriend);
  }
  // A name that belongs to other players is as good as taken, and its room not there.
  if (!MayUseName(key, playerId)) {
    return wish.mayCreate ? RoomRefusal::NameTaken : RoomRefusal::NotFound;
  }
  auto found = rooms.find(key);
  if (found != rooms.end() && found->second.players.empty() && wish.mayCreate) {
    Room& room = found->second;
    // An empty room lingers for a player who rejoins, and a room with held seats for those who
    // hold them. Neither keeps its name from a new one.
    if (room.IsEmpty() && (!wish.mayJoin || HasExpired(room))) {
      Remove(room);
      found = rooms.end();
    } else if (!room.IsEmpty() && !wish.mayJoin) {
      SetAside(room);
      found = rooms.end();
    }
  }
  if (found == rooms.end()) return Create(key, playerId, wish);
  return Join(found->second, playerId, wish, isOwnersFriend);
}

std::set<std::string> RoomDirectory::ClaimantsOf(const Key& key) const {
  std::set<std::string> claimants;
  if (const auto invited = invitations.find(key); invited != invitations.end()) {
    claimants = invited->second.players;
  }
  if (std::string owner = OwnerOf(key.second); !owner.empty()) claimants.insert(std::move(owner));
  return claimants;
}

// Those who may come into a personal room are settled by Join.
bool RoomDirectory::MayUseName(const Key& key, const std::string& playerId) const {
  if (const auto found = rooms.find(key); found != rooms.end()) {
    const Room& room = found->second;
    return room.IsPersonal() || !room.IsClaimed() || room.members.contains(playerId);
  }
  const std::set<std::string> claimants = ClaimantsOf(key);
  return claimants.empty() || claimants.contains(playerId);
}

RoomDirectory::Outcome RoomDirectory::Join(Room& room, const std::string& playerId,
                                           const relay::EnterRoom& wish, bool isOwnersFriend) {
  const bool isGuest = room.IsPersonal() && room.name != playerId;
  if (!wish.mayJoin) return RoomRefusal::NameTaken;
  // Guests are the owner's friends, come only while the owner is in, and keep no seats: the owner
  // can always come back.
  if (isGuest && (!isOwnersFriend || !room.Holds(room.name))) return RoomRefusal::NotFound;
  if (isGuest && !wish.expectedPlayers.empty()) return RoomRefusal::Invalid;
  if (!room.options.isOpen) return RoomRefusal::Closed;
  if (!HasSeats(room, playerId, wish.expectedPlayers)) return RoomRefusal::Full;

  room.expectedPlayers.insert(wish.expectedPlayers.begin(), wish.expectedPlayers.end());
  return Seated(room, playerId, false);
}

RoomDirectory::Outcome RoomDirectory::Create(const Key& key, const std::string& playerId,
                                             const relay::EnterRoom& wish) {
  if (!wish.mayCreate) return RoomRefusal::NotFound;
  if (LooksLikeId(wish.name) && wish.name != playerId) return RoomRefusal::NameTaken;
  Room& room = rooms[key] = {{wish.name, wish.lobby, wish.options}, key.first};
  room.serial = ++lastSerial;
  if (!room.IsPersonal()) room.members = ClaimantsOf(key);
  if (room.IsClaimed()) room.members.insert(playerId);
  Uninvite(key);
  return Seated(room, playerId, true);
}

RoomDirectory::Outcome RoomDirectory::EnterAny(const std::string& gameVersion,
                                               const std::string& playerId,
                                               const RoomSearch& search, int mostRooms,
                                               int* looked) {
  const std::optional<LobbyFilter> filter = LobbyFilter::Parse(search.filter);
  if (!filter) return RoomRefusal::Invalid;
  EndHeldSeat(playerId);
  const auto lobby = lobbies.find({gameVersion, search.lobby});
  if (lobby == lobbies.end()) return RoomRefusal::NoMatch;
  int count = 0;
  for (Room* room : lobby->second) {
    if (++count > mostRooms) break;
    if (looked) *looked = count;
    if (Fits(*room, search) && filter->Matches(room->options) && HasSeats(*room, playerId)) {
      if (room->IsClaimed()) room->members.insert(playerId);
      return Seated(*room, playerId, false);
    }
  }
  return RoomRefusal::NoMatch;
}

void RoomDirectory::Leave(Room& room, const std::string& playerId) {
  std::erase_if(room.players, [&](const RelayPlayer& player) { return player.name == playerId; });
  Changed(room);
  NoteIfEmpty(room);
}

void RoomDirectory::Lose(Room& room, const std::string& playerId) {
  if (room.IsPersonal()) return Leave(room, playerId);
  const auto seat = std::ranges::find(room.players, playerId, &RelayPlayer::name);
  if (seat == room.players.end()) return;
  room.heldSeats[playerId] = {seat->actorNumber, Clock::RealSeconds()};
  heldSeats[playerId] = &room;
  room.players.erase(seat);
  Changed(room);
}

void RoomDirectory::SetVisible(Room& room, bool visible) {
  room.options.isVisible = visible;
  Changed(room);
}

RoomDirectory::Seat RoomDirectory::Seated(Room& room, const std::string& playerId, bool created) {
  heldSeats.erase(playerId);  // Any held seat is in this room, and TakeSeat takes it up.
  emptyRooms.erase({room.emptyUntil, &room});
  TakeSeat(room, playerId);
  Changed(room);
  return {&room, created};
}

void RoomDirectory::EndHeldSeat(const std::string& playerId) {
  const auto held = heldSeats.find(playerId);
  if (held == heldSeats.end()) return;
  Room& room = *held->second;
  heldSeats.erase(held);
  room.heldSeats.erase(playerId);
  Changed(room);
  NoteIfEmpty(room);
}

void RoomDirectory::NoteIfEmpty(Room& room) {
  if (!room.IsEmpty()) return;
  emptyRooms.erase({room.emptyUntil, &room});
  room.emptySince = Clock::RealSeconds();
  room.emptyUntil = room.emptySince + room.options.emptyRoomTtlMs / 1000.0;
  emptyRooms.insert({room.emptyUntil, &room});
  if (HasExpired(room)) Remove(room);
}

void RoomDirectory::Invite(const std::string& gameVersion, const std::string& name,
                           const std::string& host, const std::string& guest) {
  const Key key{gameVersion, name};
  const std::string owner = OwnerOf(name);
  const bool namesThem = name.find(host) != name.npos || name.find(guest) != name.npos;
  const bool isTheirs = owner.empty() || owner == host || owner == guest;
  if (LooksLikeId(name) || !IsShort(name) || !namesThem || !isTheirs || rooms.contains(key)) {
    return;
  }
  if (const auto earlier = invitationsByHost.find(host); earlier != invitationsByHost.end()) {
    ForgetKept(earlier->second);
    Uninvite(earlier->second);
  }
  Uninvite(key);
  invitations[key] = {host, {host, guest}, Clock::RealSeconds()};
  invitationsByHost[host] = key;
  // A server that starts again before the two have met in the room keeps it from strangers.
  if (ledger) {
    ledger->KeepInvitation({.gameVersion = gameVersion,
                            .name = name,
                            .host = host,
                            .players = {host, guest},
                            .sentAtUnixMs = Clock::UtcNow().UnixMs()});
    keptInvitations[key] = Clock::RealSeconds();
  }
}

void RoomDirectory::Uninvite(const Key& key) {
  const auto invited = invitations.find(key);
  if (invited == invitations.end()) return;
  invitationsByHost.erase(invited->second.host);
  invitations.erase(invited);
}

void RoomDirectory::ForgetKept(const Key& key) {
  if (keptInvitations.erase(key)) ledger->ForgetInvitation(key.first, key.second);
}

int RoomDirectory::MatchableRoomsBeside(const Room& room) const {
  const auto lobby = lobbies.find({room.gameVersion, room.lobby});
  return lobby == lobbies.end() ? 0 : Count(lobby->second);
}

void RoomDirectory::RemoveExpired() {
  std::vector<std::string> ended;
  for (const auto& [playerId, room] : heldSeats) {
    if (Clock::RealSeconds() - room->heldSeats.at(playerId).since >= kSeatHoldSeconds)
      ended.push_back(playerId);
  }
  for (const std::string& playerId : ended) EndHeldSeat(playerId);

  std::erase_if(invitations, [&](const auto& entry) {
    const Invitation& invitation = entry.second;
    const bool isOld = Clock::RealSeconds() - invitation.since >= kInvitationSeconds;
    if (isOld) invitationsByHost.erase(invitation.host);
    return isOld;
  });
  // The room made, or not, the name is nobody's any more.
  std::erase_if(keptInvitations, [&](const auto& entry) {
    const bool isOld = Clock::RealSeconds() - entry.second >= kInvitationSeconds;
    if (isOld) ledger->ForgetInvitation(entry.first.first, entry.first.second);
    return isOld;
  });

  // Oldest first: those that go later wait behind those that have gone.
  while (!emptyRooms.empty() && HasExpired(*emptyRooms.begin()->second)) {
    Remove(*emptyRooms.begin()->second);
  }
}

void RoomDirectory::SetAside(Room& room) {
  room.isSetAside = true;
  Relist(room);
  RoomNode node = rooms.extract({room.gameVersion, room.name});
  setAside.emplace(&room, std::move(node));
}

void RoomDirectory::Remove(Room& room) {
  if (room.isKept) ledger->Forget(room.serial);
  emptyRooms.erase({room.emptyUntil, &room});
  room.isSetAside = true;  // Out of the lobby for good.
  Relist(room);
  if (!setAside.erase(&room)) rooms.erase({room.gameVersion, room.name});
}

void RoomDirectory::Relist(Room& room) {
  const bool listed = !room.IsPersonal() && !room.isSetAside && IsMatchable(&room);
  if (listed == room.isListed) return;
  room.isListed = listed;
  const Key key{room.gameVersion, room.lobby};
  if (listed) {
    lobbies[key].insert(&room);
    return;
  }
  const auto lobby = lobbies.find(key);
  lobby->second.erase(&room);
  if (lobby->second.empty()) lobbies.erase(lobby);
}

void RoomDirectory::Changed(Room& room) {
  Relist(room);
  if (!ledger || room.IsPersonal()) return;
  // A room is a match's once a second player has entered it, for as long as anybody can come back.
  if (room.lastActorNumber < 2 || room.IsEmpty()) {
    if (std::exchange(room.isKept, false)) ledger->Forget(room.serial);
    return;
  }
  KeptRoom kept{.serial = room.serial,
                .gameVersion = room.gameVersion,
                .name = room.name,
                .lobby = room.lobby,
                .options = room.options,
                .seats = room.players,
                .expectedPlayers = {room.expectedPlayers.begin(), room.expectedPlayers.end()},
                .lastActorNumber = room.lastActorNumber,
                .members = {room.members.begin(), room.members.end()}};
  for (const auto& [playerId, held] : room.heldSeats)
    kept.seats.push_back({playerId, held.actorNumber});
  room.isKept = true;
  ledger->Keep(std::move(kept));
}

// The server has been away, and so has every player: each seat is held from now on.
void RoomDirectory::Restore(const KeptRoom& kept) {
  if (kept.seats.empty()) return;
  const Key key{kept.gameVersion, kept.name};
  if (const auto older = rooms.find(key); older != rooms.end()) SetAside(older->second);
  Room& room = rooms[key] = {{kept.name, kept.lobby, kept.options}, kept.gameVersion};
  room.expectedPlayers = {kept.expectedPlayers.begin(), kept.expectedPlayers.end()};
  room.lastActorNumber = kept.lastActorNumber;
  room.members = {kept.members.begin(), kept.members.end()};
  room.serial = kept.serial;
  room.isKept = true;
  lastSerial = std::max(lastSerial, kept.serial);
  for (const RelayPlayer& seat : kept.seats) {
    EndHeldSeat(seat.name);  // In an older room; a player holds one seat at most.
    room.heldSeats[seat.name] = {seat.actorNumber, Clock::RealSeconds()};
    heldSeats[seat.name] = &room;
  }
}

// As long as it has left, counted from when it was sent.
void RoomDirectory::Restore(const KeptInvitation& kept) {
  const Key key{kept.gameVersion, kept.name};
  const double age = std::max<double>(0, Clock::UtcNow().UnixMs() - kept.sentAtUnixMs) / 1000;
  if (age >= kInvitationSeconds || kept.host.empty()) {
    ledger->ForgetInvitation(key.first, key.second);
    return;
  }
  keptInvitations[key] = Clock::RealSeconds() - age;
  // The room of a match that has begun is back with its own seats and members.
  if (rooms.contains(key)) return;
  if (const auto earlier = invitationsByHost.find(kept.host); earlier != invitationsByHost.end()) {
    Uninvite(earlier->second);
  }
  invitations[key] = {
      kept.host, {kept.players.begin(), kept.players.end()}, Clock::RealSeconds() - age};
  invitationsByHost[kept.host] = key;
}

}  // namespace sb
