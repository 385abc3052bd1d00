#include "server/relay/relay_hub.h"

#include <algorithm>

#include "base/clock.h"

namespace sb {
namespace {

// A frame costs one token and one more for each kBytesPerToken, so that nobody can bury an opponent
// in large messages.
constexpr Rate kFrameRate{.burst = 400, .perSecond = 100};
constexpr double kBytesPerToken = 256;
// Together, the peers of one address send no more than a crowd of honest games: a game sends a few
// frames a second, and more only at the start of a battle. Each peer has a share of its own, which
// the others of its address cannot spend, and the rest is common to the address.
constexpr Rate kOwnFrameRate{.burst = 50, .perSecond = 5};
constexpr Rate kAddressFrameRate{.burst = 1000, .perSecond = 500};
// A random join looks at this many rooms for the cost of a frame, and at no more than the peer can
// pay for.
constexpr int kRoomsPerToken = 64;

// The allowances of addresses without clients are forgotten once they have filled up again.
constexpr int kTicksBetweenSweeps = 16;

constexpr double kSecondsToSayHello = 10;
constexpr int kMinSilenceSeconds = 5;
constexpr int kMaxSilenceSeconds = 60;
// A longer gap between ticks is a stall of the server, which is no silence of the peers.
constexpr double kMaxTickSeconds = 1;
constexpr std::size_t kMaxVersionBytes = 32;
// The game looks its friends up every 20 seconds, and once for each challenge.
constexpr Rate kCircleLookups{.burst = 10, .perSecond = 0.5};
constexpr std::size_t kMaxWaitingLookups = 4;

// The game's messages of a direct challenge: the challenger's name, and the room of the duel.
constexpr std::string_view kChallenge = "ReceiveChallenge";
constexpr std::string_view kDuelRoom = "AckChallenge";

// The one text of a message.
std::optional<std::string> SoleText(const Json& arguments) {
  const bool isText = arguments.is_array() && arguments.size() == 1 && arguments[0].is_string();
  return isText ? std::optional(arguments[0].get<std::string>()) : std::nullopt;
}

const RelayPlayer& SeatOf(const Room& room, const std::string& playerId) {
  return *std::ranges::find(room.players, playerId, &RelayPlayer::name);
}

}  // namespace

RelayHub::RelayHub(RelayHost& host, RoomLedger* ledger, std::shared_ptr<ShownDecks> shownDecks)
    : host(host),
      shownDecks(std::move(shownDecks)),
      rooms(ledger),
      lastTick(Clock::RealSeconds()) {}

PeerId RelayHub::Open(const std::string& address) {
  const PeerId id = ++lastPeerId;
  AddressShare* share = nullptr;
  if (!address.empty()) {
    share =
        &addresses.try_emplace(address, AddressShare{TokenBucket(kAddressFrameRate)}).first->second;
    ++share->peers;
  }
  peers.emplace(id, Peer{.id = id,
                         .allowance = TokenBucket(kFrameRate),
                         .ownShare = TokenBucket(kOwnFrameRate),
                         .address = share,
                         .addressKey = address,
                         .silenceLimit = kSecondsToSayHello,
                         .circleLookups = TokenBucket(kCircleLookups)});
  return id;
}

bool RelayHub::MaySend(Peer& peer, std::size_t bytes) {
  return MaySpend(peer, 1 + static_cast<double>(bytes) / kBytesPerToken);
}

bool RelayHub::MaySpend(Peer& peer, double cost) {
  if (!peer.allowance.TryTake(cost)) return false;
  return !peer.address || peer.ownShare.TryTake(cost) || peer.address->allowance.TryTake(cost);
}

double RelayHub::Spendable(const Peer& peer) const {
  if (!peer.address) return peer.allowance.Available();
  return std::min(peer.allowance.Available(),
                  std::max(peer.ownShare.Available(), peer.address->allowance.Available()));
}

void RelayHub::Receive(PeerId id, std::string_view frame) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  Peer& peer = found->second;
  if (!MaySend(peer, frame.size()) || HasExpired(peer, Clock::UtcNow().UnixMs())) return Drop(id);

  const std::optional<relay::ClientMessage> message = relay::DecodeClientMessage(frame);
  const bool inTurn =
      message && (!peer.playerId.empty() || std::holds_alternative<relay::Hello>(*message));
  peer.silence = 0;
  if (!inTurn || !std::visit([&](const auto& each) { return Handle(peer, each); }, *message)) {
    Drop(id);
  }
}

void RelayHub::ReceiveControl(PeerId id, std::size_t payloadBytes) {
  const auto found = peers.find(id);
  if (found != peers.end() && !MaySend(found->second, payloadBytes)) Drop(id);
}

void RelayHub::Identified(PeerId id, const TicketHolder& holder) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  const std::string& playerId = holder.playerId;
  if (playerId.empty() || holder.expiresUnixMs <= Clock::UtcNow().UnixMs()) return Drop(id);

  if (const auto stale = peersByPlayer.find(playerId); stale != peersByPlayer.end()) {
    Send(*stale->second, relay::Replaced{});
    Drop(stale->second->id);
  }
  Peer& peer = found->second;
  peer.playerId = playerId;
  peer.ticketDigest = holder.digest;
  peer.ticketExpiresUnixMs = holder.expiresUnixMs;
  peer.silence = 0;
  peersByPlayer[playerId] = &peer;
  Send(peer, relay::Welcome{playerId});
  FindCircle(peer);  // Its name, for the challenges that it sends.
}

void RelayHub::CircleFound(PeerId id, const std::optional<FriendCircle>& circle) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  Peer& peer = found->second;
  peer.findingCircle = false;
  if (circle) {
    peer.displayName = circle->displayName;
    peer.friends = {circle->friends.begin(), circle->friends.end()};
  }
  AnswerFromCircle(peer);
}

void RelayHub::Closed(PeerId id) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  Peer& peer = found->second;
  LeaveRoom(peer, /*connectionLost=*/true);
  peersByPlayer.erase(peer.playerId);
  // What the address has spent stays spent for its clients that come back.
  if (peer.address && --peer.address->peers == 0 && peer.address->allowance.IsFull()) {
    addresses.erase(peer.addressKey);
  }
  peers.erase(found);
}

void RelayHub::Revoked(const RevokedTicket& revoked) {
  const auto found = peersByPlayer.find(revoked.playerId);
  if (found == peersByPlayer.end()) return;
  if (revoked.digest.empty() || revoked.digest == found->second->ticketDigest) {
    Drop(found->second->id);
  }
}

void RelayHub::Tick() {
  const double now = Clock::RealSeconds();
  const double elapsed = std::min(now - std::exchange(lastTick, now), kMaxTickSeconds);
  const std::int64_t nowUnixMs = Clock::UtcNow().UnixMs();
  for (auto next = peers.begin(); next != peers.end();) {
    Peer& peer = (next++)->second;
    peer.silence += elapsed;
    if (peer.silence > peer.silenceLimit || HasExpired(peer, nowUnixMs)) Drop(peer.id);
  }
  if (++ticks % kTicksBetweenSweeps == 0) {
    std::erase_if(addresses, [](const auto& entry) {
      return entry.second.peers == 0 && entry.second.allowance.IsFull();
    });
  }
  rooms.RemoveExpired();
}

// A peer is its ticket's player only while the ticket holds.
bool RelayHub::HasExpired(const Peer& peer, std::int64_t nowUnixMs) const {
  return !peer.playerId.empty() && peer.ticketExpiresUnixMs <= nowUnixMs;
}

bool RelayHub::Handle(Peer& peer, const relay::Hello& hello) {
  if (peer.saidHello || hello.gameVersion.size() > kMaxVersionBytes) return false;
  peer.saidHello = true;
  peer.gameVersion = hello.gameVersion;
  peer.silenceLimit = std::clamp(hello.silenceSeconds, kMinSilenceSeconds, kMaxSilenceSeconds);
  host.Identify(peer.id, hello.ticket);
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::Ping&) {
  Send(peer, relay::Pong{});
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::EnterRoom& wish) {
  if (peer.room || peer.entry) return false;
  // Whether the owner is still a friend.
  if (LooksLikeId(wish.name) && wish.name != peer.playerId) {
    peer.entry = wish;
    FindCircle(peer);
    return true;
  }
  Announce(peer, rooms.Enter(peer.gameVersion, peer.playerId, wish));
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::JoinRandomRoom& wish) {
  if (peer.room || peer.entry) return false;
  // The frame has paid for the first rooms.
  const int mostRooms = kRoomsPerToken * (1 + static_cast<int>(Spendable(peer)));
  int looked = 0;
  const RoomDirectory::Outcome outcome =
      rooms.EnterAny(peer.gameVersion, peer.playerId, wish.search, mostRooms, &looked);
  if (looked > kRoomsPerToken) MaySpend(peer, (looked - 1) / kRoomsPerToken);
  Announce(peer, outcome);
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::LeaveRoom&) {
  LeaveRoom(peer);
  Send(peer, relay::RoomLeft{});
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::SetRoomVisible& change) {
  if (!peer.room) return false;
  rooms.SetVisible(*peer.room, change.visible);
  SendToOthers(peer, relay::RoomVisibility{change.visible});
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::FindFriends& lookup) {
  if (lookup.playerIds.size() > relay::kMaxFriendsInLookup) return false;
  if (peer.lookups.size() >= kMaxWaitingLookups) {
    Send(peer, Presence(peer, lookup));
    return true;
  }
  peer.lookups.push_back(lookup);
  FindCircle(peer);
  return true;
}

bool RelayHub::Handle(Peer& peer, const relay::Call& call) {
  if (!peer.room) return false;
  relay::Called called{SeatOf(*peer.room, peer.playerId), call.view, call.method, call.arguments};
  if (shownDecks) shownDecks->NoteCall(*peer.room, peer.playerId, host.AddressOf(peer.id), call);
  if (call.method == kChallenge && SoleText(call.arguments)) {
    called.arguments[0] = peer.displayName.empty() ? peer.playerId : peer.displayName;
  }
  if (call.method == kDuelRoom) Invite(peer, call);
  SendToOthers(peer, called, call.target);
  return true;
}

void RelayHub::FindCircle(Peer& peer) {
  if (peer.findingCircle) return;
  if (!peer.circleLookups.TryTake()) return AnswerFromCircle(peer);
  peer.findingCircle = true;
  host.FindFriendCircle(peer.id, peer.playerId);
}

void RelayHub::AnswerFromCircle(Peer& peer) {
  for (const relay::FindFriends& lookup : std::exchange(peer.lookups, {})) {
    Send(peer, Presence(peer, lookup));
  }
  if (const std::optional<relay::EnterRoom> wish = std::exchange(peer.entry, std::nullopt)) {
    const bool isOwnersFriend = peer.friends.contains(wish->name);
    Announce(peer, rooms.Enter(peer.gameVersion, peer.playerId, *wish, isOwnersFriend));
  }
}

// Anybody else is offline, as far as the peer can tell.
relay::FriendsFound RelayHub::Presence(const Peer& peer, const relay::FindFriends& lookup) const {
  relay::FriendsFound found;
  for (const std::string& playerId : lookup.playerIds) {
    const auto online =
        peer.friends.contains(playerId) ? peersByPlayer.find(playerId) : peersByPlayer.end();
    const bool isOnline = online != peersByPlayer.end();
    const Room* room = isOnline ? online->second->room : nullptr;
    found.friends.push_back({playerId, isOnline, room != nullptr, room ? room->name : ""});
  }
  return found;
}

// Only in a personal room, where a guest is the owner's friend, and only for a room that the
// message names them by.
void RelayHub::Invite(const Peer& peer, const relay::Call& call) {
  const std::optional<std::string> roomName = SoleText(call.arguments);
  if (!peer.room->IsPersonal() || !roomName) return;
  for (const RelayPlayer& player : peer.room->players) {
    if (player.name == peer.playerId || (call.target != 0 && call.target != player.actorNumber)) {
      continue;
    }
    rooms.Invite(peer.gameVersion, *roomName, peer.playerId, player.name);
  }
}

void RelayHub::Announce(Peer& peer, const RoomDirectory::Outcome& outcome) {
  if (const auto* refusal = std::get_if<RoomRefusal>(&outcome)) {
    return Send(peer, relay::RoomRefused{*refusal});
  }
  const auto [room, created] = std::get<RoomDirectory::Seat>(outcome);
  peer.room = room;
  Send(peer, relay::RoomEntered{*room, created, rooms.MatchableRoomsBeside(*room)});
  SendToOthers(peer, relay::PlayerJoined{room->players.back()});
}

void RelayHub::LeaveRoom(Peer& peer, bool connectionLost) {
  if (!peer.room) return;
  SendToOthers(peer, relay::PlayerLeft{SeatOf(*peer.room, peer.playerId)});
  Room& room = *std::exchange(peer.room, nullptr);
  connectionLost ? rooms.Lose(room, peer.playerId) : rooms.Leave(room, peer.playerId);
}

void RelayHub::Drop(PeerId id) {
  Closed(id);
  host.Close(id);
}

void RelayHub::Send(const Peer& peer, const relay::ServerMessage& message) {
  host.Send(peer.id, relay::Encode(message));
}

void RelayHub::SendToOthers(const Peer& peer, const relay::ServerMessage& message, int actor) {
  const std::string frame = relay::Encode(message);
  for (const RelayPlayer& player : peer.room->players) {
    if (player.name == peer.playerId || (actor != 0 && actor != player.actorNumber)) continue;
    host.Send(peersByPlayer.at(player.name)->id, frame);
  }
}

}  // namespace sb
