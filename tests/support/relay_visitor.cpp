#include "support/relay_visitor.h"

#include <chrono>

namespace sb {
namespace {

constexpr char kVersion[] = "1.0";
constexpr double kLongestEmptyRoomSeconds = 0.5;

}  // namespace

RelayVisitor::RelayVisitor(const std::string& url, const std::string& device)
    : TestClient(Connection::Remote(url)) {
  SignIn(device);
  Relay().listener = this;
  ReturnToLobby();
}

bool RelayVisitor::Enters(const std::function<bool(RelayClient&)>& ask) {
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
  std::vector<std::string> ids;
  for (RelayVisitor* visitor : lost) {
    visitor->Relay().Disconnect();
    ids.push_back(visitor->Id());
  }
  for (bool gone = false; !gone;) {
    friends.reset();
    Relay().FindFriends(ids);
    WaitUntil([this] { return friends.has_value(); });
    gone = std::ranges::none_of(*friends, &FriendPresence::isOnline);
  }
  PollFor(kLongestEmptyRoomSeconds + 1);
  for (RelayVisitor* visitor : lost) visitor->ReturnToLobby();
}

void RelayVisitor::PollFor(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  WaitUntil([&] { return std::chrono::steady_clock::now() >= until; });
}

}  // namespace sb
