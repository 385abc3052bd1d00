/*
 * Keeps the state of a relay connection and turns the relay's frames into listener events. A call
 * from the game checks the state, moves it on, for example to Joining, and sends a frame; the
 * answer arrives in Poll, where Receiver checks the state again before acting on it. Poll then
 * looks after the pings and last reports the connections that have ended. Each link has its own
 * linkId, by which events of earlier links are recognised and skipped.
 */
#include "net/relay_client.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "net/backend_client.h"
#include "net/relay_view.h"
#include "protocol/relay_messages.h"

namespace sb {
namespace {

// How long the relay may take to answer a Connect.
constexpr double kConnectSeconds = 10;
constexpr double kQuietSeconds = 2;
constexpr double kQuickResendSeconds = 0.5;
constexpr double kResendSeconds = 1;

}  // namespace

// Without a listener the event is lost, not kept. A listener may call the client from within an
// event, so the state must be up to date before this is called.
void RelayClient::Tell(auto event, const auto&... arguments) {
  if (listener) RunProtected("a relay event", [&] { (listener->*event)(arguments...); });
}

// What each frame from the relay does. A frame that does not fit the state is one that crossed a
// request of ours on the way, and is ignored.
struct RelayClient::Receiver {
  RelayClient& client;

  void operator()(const relay::Welcome& welcome) const {
    if (client.state != RelayState::Connecting) return;
    // The relay's own name for the player, by which RoomEntered finds the local one.
    client.playerName = welcome.playerId;
    EnterLobby();
  }

  void operator()(const relay::Replaced&) const { client.Drop(DisconnectCause::Replaced); }

  // Nothing is left to do, since Poll has already taken the frame as a sign of life.
  void operator()(const relay::Pong&) const {}

  void operator()(const relay::RoomEntered& entered) const {
    if (client.state != RelayState::Joining) return;
    client.state = RelayState::InRoom;
    client.room = entered.room;
    client.roomsInLobby = entered.roomsInLobby;
    for (RelayPlayer& player : client.room->players) {
      // LocalPlayer and OtherPlayers go by this mark.
      player.isLocal = player.name == client.playerName;
    }
    if (entered.created) client.Tell(&RelayListener::OnCreatedRoom);
    // Checked again, since the listener may have left the room or disconnected in OnCreatedRoom.
    if (client.InRoom()) client.Tell(&RelayListener::OnJoinedRoom);
  }

  void operator()(const relay::RoomRefused& refused) const {
    if (client.state != RelayState::Joining) return;
    // Set before the listener is told, so that it can ask for another room from within the event.
    client.state = RelayState::InLobby;
    if (client.joiningAtRandom) return client.Tell(&RelayListener::OnRandomJoinFailed);
    client.Tell(&RelayListener::OnJoinRoomFailed, refused.reason);
  }

  void operator()(const relay::RoomLeft&) const {
    if (client.state == RelayState::Leaving) EnterLobby();
  }

  void operator()(const relay::RoomVisibility& change) const {
    // LeaveRoom empties the room at once, so frames about it that arrive before RoomLeft find none
    // and are dropped.
    if (client.room) client.room->options.isVisible = change.visible;
  }

  void operator()(const relay::PlayerJoined& joined) const {
    if (!client.room) return;
    client.room->players.push_back(joined.player);
    client.Tell(&RelayListener::OnPlayerJoined, joined.player);
  }

  void operator()(const relay::PlayerLeft& left) const {
    if (!client.room) return;
    std::erase(client.room->players, left.player);
    client.Tell(&RelayListener::OnPlayerLeft, left.player);
  }

  void operator()(const relay::FriendsFound& found) const {
    client.Tell(&RelayListener::OnFriendsFound, found.friends);
  }

  void operator()(const relay::Called& call) const {
    if (client.room) client.DeliverCall(call.sender, call.view, call.method, call.arguments);
  }

  void EnterLobby() const {
    client.state = RelayState::InLobby;
    client.Tell(&RelayListener::OnJoinedLobby);
  }
};

// A view may outlive the client and must not be left with a pointer to it.
RelayClient::~RelayClient() {
  for (RelayView* view : views) view->client = nullptr;
}

void RelayClient::Connect(const std::string& gameVersion) {
  if (state != RelayState::Disconnected) return;
  // The state stays Disconnected, and the next Poll reports OnFailedToConnect.
  if (!backend.IsLoggedIn()) return endings.push_back(std::nullopt);

  state = RelayState::Connecting;
  playerName = backend.PlayerId();
  // The time limit for connecting is counted from here until the first frame arrives.
  lastHeard = Clock::RealSeconds();
  unansweredPings = 0;
  transport.OpenLink(++linkId);
  // Sent without waiting for the link to open. The state stays Connecting until the Welcome.
  Send(relay::Encode(relay::Hello{backend.Ticket(), gameVersion, settings.backgroundTimeout}));
}

void RelayClient::Disconnect() {
  if (state != RelayState::Disconnected) Drop(DisconnectCause::Requested);
}

RelayPlayer RelayClient::LocalPlayer() const {
  if (room) {
    const auto self = std::ranges::find_if(room->players, &RelayPlayer::isLocal);
    if (self != room->players.end()) return *self;
  }
  // Outside a room only the name is known, and the other fields keep their defaults.
  return {.name = playerName, .isLocal = true};
}

std::vector<RelayPlayer> RelayClient::OtherPlayers() const {
  std::vector<RelayPlayer> others;
  if (room) others = room->players;
  std::erase_if(others, [](const RelayPlayer& player) { return player.isLocal; });
  return others;
}

bool RelayClient::CreateRoom(const std::string& name, const RoomOptions& options,
                             const std::string& lobby) {
  const relay::EnterRoom enter{.name = name, .mayCreate = true, .lobby = lobby, .options = options};
  return AskForRoom(relay::Encode(enter), false);
}

bool RelayClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                   const std::string& lobby) {
  const relay::EnterRoom enter{
      .name = name, .mayJoin = true, .mayCreate = true, .lobby = lobby, .options = options};
  return AskForRoom(relay::Encode(enter), false);
}

bool RelayClient::JoinRoom(const std::string& name,
                           const std::vector<std::string>& expectedPlayers) {
  const relay::EnterRoom enter{.name = name, .mayJoin = true, .expectedPlayers = expectedPlayers};
  return AskForRoom(relay::Encode(enter), false);
}

bool RelayClient::JoinRandomRoom(const RoomSearch& search) {
  return AskForRoom(relay::Encode(relay::JoinRandomRoom{search}), true);
}

// Since it needs the lobby and leaves it at once, only one request for a room is under way at a
// time, and one joiningAtRandom is enough to tell which event a refusal calls for.
bool RelayClient::AskForRoom(const std::string& frame, bool atRandom) {
  if (!InLobby()) {
    Log::Warning("A room cannot be entered while the relay client is {}", state);
    return false;
  }
  state = RelayState::Joining;
  joiningAtRandom = atRandom;
  Send(frame);
  return true;
}

bool RelayClient::FindFriends(std::vector<std::string> playerIds) {
  // A list that is too long is refused as a whole, not cut short.
  if (!IsConnected() || playerIds.size() > relay::kMaxFriendsInLookup) return false;
  Send(relay::Encode(relay::FindFriends{std::move(playerIds)}));
  return true;
}

bool RelayClient::LeaveRoom() {
  if (!InRoom()) return false;
  state = RelayState::Leaving;
  room.reset();
  Send(relay::Encode(relay::LeaveRoom{}));
  return true;
}

bool RelayClient::SetRoomVisible(bool visible) {
  if (!InRoom()) return false;
  // Changed at once, without waiting for the relay. A RoomVisibility that comes later overwrites
  // it.
  room->options.isVisible = visible;
  Send(relay::Encode(relay::SetRoomVisible{visible}));
  return true;
}

void RelayClient::SendCall(int target, const std::string& view, const std::string& method,
                           const Json& arguments) {
  Send(relay::Encode(relay::Call{target, view, method, arguments}));
}

void RelayClient::DeliverCall(const RelayPlayer& sender, const std::string& view,
                              const std::string& method, const Json& arguments) {
  // Searched from the back, so the last of several views with the same name gets the call: of
  // board, chat, board it is the third. A call for a name that no view has is dropped.
  const auto newest = std::find_if(views.rbegin(), views.rend(),
                                   [&](const RelayView* each) { return each->name == view; });
  if (newest != views.rend()) (*newest)->Receive(sender, method, arguments);
}

// Every frame goes out through here, so that KeepAlive knows how long the client itself has been
// quiet.
void RelayClient::Send(const std::string& frame) {
  lastSent = Clock::RealSeconds();
  transport.SendFrame(frame);
}

void RelayClient::Poll(std::span<const TransportEvent> events) {
  using enum TransportEvent::Kind;
  for (const TransportEvent& event : events) {
    // After a Drop, the rest of the batch is skipped by the state. If a listener has already
    // connected again by then, the new linkId keeps out what is left of the old link.
    if (event.id != linkId || state == RelayState::Disconnected) continue;
    if (event.kind == LinkClosed) {
      Log::Warning("The relay connection has closed: {}", event.text);
      Drop(DisconnectCause::Lost);
    } else if (event.kind == Frame) {
      // Any frame shows that the relay is alive, even one that cannot be decoded.
      lastHeard = Clock::RealSeconds();
      unansweredPings = 0;
      const auto message = relay::DecodeServerMessage(event.text);
      if (message) std::visit(Receiver{*this}, *message);
    }
  }
  // Comes after the events, so that frames which arrived during a long frame of the game reset the
  // count before it is judged.
  KeepAlive();
  ReportEndings();
}

// It counts pings rather than seconds, so that a long frame of our own is not blamed on the relay.
void RelayClient::KeepAlive() {
  const double now = Clock::RealSeconds();
  if (state == RelayState::Connecting && now - lastHeard > kConnectSeconds) {
    Drop(DisconnectCause::Lost);
  }
  if (!IsConnected()) return;

  // With the default settings and steady polling, repeats follow the first ping after 0.5, 1 and
  // 1.5 seconds, then after 2.5, 3.5, 4.5 and 5.5. With eight pings unanswered, the connection is
  // dropped at 6.5.
  const double resendSeconds =
      unansweredPings <= settings.quickResends ? kQuickResendSeconds : kResendSeconds;
  // The older of the two times counts, so quiet in either direction leads to a ping. If the last
  // frame went out at 10 and the last one came in at 9, it is due at 11. A client that only
  // listens thus still lets the relay hear from it.
  const bool due = unansweredPings == 0 ? now - std::min(lastSent, lastHeard) >= kQuietSeconds
                                        : now - lastPing >= resendSeconds;
  if (!due) return;
  if (unansweredPings > settings.maxResendsBeforeDisconnect) return Drop(DisconnectCause::Lost);
  ++unansweredPings;
  lastPing = now;
  Send(relay::Encode(relay::Ping{}));
}

void RelayClient::Drop(DisconnectCause cause) {
  // Worked out before the state changes. Only a loss while connecting counts as never connected;
  // Requested and Replaced keep their cause even then.
  const bool neverConnected = !IsConnected() && cause == DisconnectCause::Lost;
  // Only noted here, since Disconnect may be called from the game's own code; ReportEndings tells
  // the listener at the end of a Poll.
  endings.push_back(neverConnected ? std::nullopt : std::optional(cause));
  state = RelayState::Disconnected;
  room.reset();
  transport.CloseLink();
}

void RelayClient::ReportEndings() {
  // The list is emptied before it is walked, so a listener may connect or disconnect from within
  // the event. An ending that this adds waits for the next Poll.
  for (const std::optional<DisconnectCause> cause : std::exchange(endings, {})) {
    if (cause) {
      Tell(&RelayListener::OnDisconnected, *cause);
    } else {
      Tell(&RelayListener::OnFailedToConnect);
    }
  }
}

}  // namespace sb
