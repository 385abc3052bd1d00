/*
 * Turns the relay's callbacks into answers that a test can wait for. A request goes out through
 * the RelayClient, and WaitUntil then waits until the client's state, or something that a callback
 * has stored, shows the answer. That is why old answers are cleared before asking. Creating,
 * Entering and Joining only wrap a request, which is sent when Enters calls it.
 */
#include "support/relay_visitor.h"

#include <chrono>

namespace sb {
namespace {

constexpr char kVersion[] = "1.0";
constexpr double kLongestEmptyRoomSeconds = 0.5;

}  // namespace

RoomAsk Creating(const std::string& room, const RoomOptions& options, const std::string& lobby) {
  // Captures copies, so the request can be kept and sent after the arguments are gone.
  return [=](RelayClient& relay) { return relay.CreateRoom(room, options, lobby); };
}

RoomAsk Entering(const std::string& room, const RoomOptions& options, const std::string& lobby) {
  return [=](RelayClient& relay) { return relay.JoinOrCreateRoom(room, options, lobby); };
}

RoomAsk Joining(const std::string& room, const std::vector<std::string>& expected) {
  return [=](RelayClient& relay) { return relay.JoinRoom(room, expected); };
}

RelayVisitor::RelayVisitor(const std::string& url, const std::string& device)
    : TestClient(Connection::Remote(url)) {
  SignIn(device);
  // The listener and the menu's handlers are in place before the visitor connects to the relay, so
  // that nothing it tells is missed.
  Relay().listener = this;
  menu.On("ReceiveChallenge", this, &RelayVisitor::Challenged);
  menu.On("AckChallenge", this, &RelayVisitor::DuelRoomNamed);
  ReturnToLobby();
}

void RelayVisitor::Tell(const std::string& method, const std::string& text) {
  // With nobody else in the room, at(0) throws.
  menu.CallPlayer(Relay().OtherPlayers().at(0), method, text);
}

void RelayVisitor::Challenged(const std::string& name, const RelayPlayer& sender) {
  told.push_back(fmt::format("challenge by {} from {}", name, sender.name));
}

bool RelayVisitor::Enters(const std::function<bool(RelayClient&)>& ask) {
  // A refusal left from an earlier request would end the wait below at once.
  refusals.clear();
  if (!ask(Relay())) throw std::runtime_error("the client has not asked for a room");
  WaitUntil([this] { return Relay().InRoom() || !refusals.empty(); });
  return Relay().InRoom();
}

void RelayVisitor::ReturnToLobby() {
  Relay().LeaveRoom();
  Relay().Connect(kVersion);
  WaitUntil([this] { return Relay().InLobby(); });
}

void RelayVisitor::Lose(const std::vector<RelayVisitor*>& lost) {
  // All connections break before any visitor returns, so that for a moment every one of them is
  // gone together.
  for (RelayVisitor* visitor : lost) visitor->Relay().Disconnect();
  // The relay forgets the broken connection of a player at the latest when they connect again.
  for (RelayVisitor* visitor : lost) visitor->ReturnToLobby();
  // 0.5 + 1, so 1.5 seconds.
  PollFor(kLongestEmptyRoomSeconds + 1);
}

std::vector<FriendPresence> RelayVisitor::Presence(const std::vector<std::string>& playerIds) {
  // Being set at all is what marks the answer, so an empty list of friends ends the wait too.
  friends.reset();
  if (!Relay().FindFriends(playerIds)) throw std::runtime_error("the client has not asked");
  WaitUntil([this] { return friends.has_value(); });
  return *friends;
}

void RelayVisitor::PollFor(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  WaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
}

}  // namespace sb
