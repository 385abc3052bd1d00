// The relay as a state machine: frames in, frames out, and no sockets. A peer is known by the
// player of its sign-in ticket and by nothing that it says about itself. A peer that breaks the
// protocol, floods or falls silent is closed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "server/accounts/tickets.h"
#include "server/rate_limiter.h"
#include "server/relay/room_directory.h"
#include "server/shown_decks.h"
#include "server/store/player.h"

namespace sb {

using PeerId = std::int64_t;

// The hub's way out. None of these may call the hub before it returns.
class RelayHost {
 public:
  virtual ~RelayHost() = default;

  virtual void Send(PeerId peer, const std::string& frame) = 0;
  // After the frames sent so far. The hub has forgotten the peer.
  virtual void Close(PeerId peer) = 0;
  // Asks for a later call of RelayHub::Identified.
  virtual void Identify(PeerId peer, const std::string& ticket) = 0;
  // Asks the store for a later call of RelayHub::CircleFound.
  virtual void FindFriendCircle(PeerId peer, const std::string& playerId) = 0;
  // The address that the peer's allowances count against; empty for none.
  virtual std::string AddressOf(PeerId) const { return {}; }
};

class RelayHub {
 public:
  // With a ledger, the rooms of matches outlive the hub (see RoomDirectory). The decks that
  // players show each other are noted for the back end, when there is one.
  explicit RelayHub(RelayHost& host, RoomLedger* ledger = nullptr,
                    std::shared_ptr<ShownDecks> shownDecks = nullptr);

  // The frames of the peers of one address share an allowance beside their own, unless the address
  // is empty.
  PeerId Open(const std::string& address = "");
  // These four ignore a peer that has gone.
  void Receive(PeerId id, std::string_view frame);
  // A WebSocket ping or pong, which costs as much as a frame.
  void ReceiveControl(PeerId id, std::size_t payloadBytes);
  // With no player for a bad ticket. The peer is the ticket's player until the ticket expires or
  // is revoked.
  void Identified(PeerId id, const TicketHolder& holder);
  // With nothing when the store could not tell.
  void CircleFound(PeerId id, const std::optional<FriendCircle>& circle);
  void Closed(PeerId id);
  // A ticket of the player, or every one, has been revoked, and with it what was opened with it.
  void Revoked(const RevokedTicket& revoked);

  // A few times a second.
  void Tick();

 private:
  // What the peers of one address may send together. It outlives them until it has filled up.
  struct AddressShare {
    TokenBucket allowance;
    int peers = 0;
  };

  struct Peer {
    PeerId id;
    TokenBucket allowance;
    // What the peer may send however busy its address, and the address's common share, if any.
    TokenBucket ownShare;
    AddressShare* address = nullptr;
    std::string addressKey;
    double silenceLimit;
    double silence = 0;
    bool saidHello = false;
    std::string gameVersion;
    std::string playerId;  // Empty until identified.
    std::string ticketDigest;
    std::int64_t ticketExpiresUnixMs = 0;
    Room* room = nullptr;
    // As the store told last. Presence and personal rooms are only for friends, and a challenge
    // carries the name by which they know its sender.
    std::string displayName;
    std::set<std::string> friends;
    TokenBucket circleLookups;
    bool findingCircle = false;
    // These wait for the store's answer.
    std::vector<relay::FindFriends> lookups;
    std::optional<relay::EnterRoom> entry;
  };

  bool HasExpired(const Peer& peer, std::int64_t nowUnixMs) const;
  // Takes what the frame costs from the peer's allowances. False when they do not hold it.
  bool MaySend(Peer& peer, std::size_t bytes);
  bool MaySpend(Peer& peer, double cost);
  // What the peer could spend at once.
  double Spendable(const Peer& peer) const;

  // False for a message that the peer had no business sending.
  bool Handle(Peer& peer, const relay::Hello& hello);
  bool Handle(Peer& peer, const relay::Ping&);
  bool Handle(Peer& peer, const relay::EnterRoom& wish);
  bool Handle(Peer& peer, const relay::JoinRandomRoom& wish);
  bool Handle(Peer& peer, const relay::LeaveRoom&);
  bool Handle(Peer& peer, const relay::SetRoomVisible& change);
  bool Handle(Peer& peer, const relay::FindFriends& lookup);
  bool Handle(Peer& peer, const relay::Call& call);

  // Asks the store again, unless the peer has asked too often of late.
  void FindCircle(Peer& peer);
  void AnswerFromCircle(Peer& peer);
  relay::FriendsFound Presence(const Peer& peer, const relay::FindFriends& lookup) const;
  void Invite(const Peer& peer, const relay::Call& call);

  void Announce(Peer& peer, const RoomDirectory::Outcome& outcome);
  // A lost connection keeps the seat for a while; a room that is left gives it up.
  void LeaveRoom(Peer& peer, bool connectionLost = false);
  void Drop(PeerId id);
  void Send(const Peer& peer, const relay::ServerMessage& message);
  // To one actor of the peer's room, or with 0 to all but the peer.
  void SendToOthers(const Peer& peer, const relay::ServerMessage& message, int actor = 0);

  RelayHost& host;
  std::shared_ptr<ShownDecks> shownDecks;
  RoomDirectory rooms;
  std::map<PeerId, Peer> peers;
  std::unordered_map<std::string, AddressShare> addresses;
  std::unordered_map<std::string, Peer*> peersByPlayer;
  PeerId lastPeerId = 0;
  double lastTick;
  int ticks = 0;
};

}  // namespace sb
