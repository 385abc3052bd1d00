// Each line is a frame, and its first character picks which of four peers sends it. The relay must
// speak only to peers that are open, and only in frames that a client can read.

#include <cstdlib>
#include <set>
#include <sstream>

#include "base/clock.h"
#include "server/relay/relay_hub.h"

namespace sb {
namespace {

class CheckingHost : RelayHost {
 public:
  void Receive(unsigned char sender, std::string_view frame) {
    PeerId& peer = peers[sender % peers.size()];
    if (!open.contains(peer)) open.insert(peer = hub.Open());
    hub.Receive(peer, frame);
    if (ticket) {
      const std::string playerId = *std::exchange(ticket, std::nullopt);
      hub.Identified(peer, {playerId, playerId, Clock::UtcNow().UnixMs() + kTicketMs});
    }
    for (const PeerId asking : std::exchange(findingCircles, {})) {
      hub.CircleFound(asking, FriendCircle{"Friend", {kFirstPlayer}});
    }
    clock.Advance(0.2);
    hub.Tick();
  }

 private:
  void Send(PeerId peer, const std::string& frame) override {
    if (!open.contains(peer) || !relay::DecodeServerMessage(frame)) std::abort();
  }
  void Close(PeerId peer) override {
    if (open.erase(peer) != 1) std::abort();
  }
  // Here a ticket is simply its player's id.
  void Identify(PeerId, const std::string& shown) override { ticket = shown; }
  // Everybody is a friend of the player of the seeds' first ticket.
  void FindFriendCircle(PeerId peer, const std::string&) override {
    findingCircles.push_back(peer);
  }
  static constexpr char kFirstPlayer[] = "0123456789ABCDEF";
  static constexpr std::int64_t kTicketMs = 48 * 3600 * 1000;

  VirtualClock clock;
  RelayHub hub{*this};
  std::array<PeerId, 4> peers{};
  std::set<PeerId> open;
  std::optional<std::string> ticket;
  std::vector<PeerId> findingCircles;
};

}  // namespace
}  // namespace sb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sb::CheckingHost host;
  std::istringstream lines({reinterpret_cast<const char*>(data), size});
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const std::string_view frame = std::string_view(line).substr(1);
    sb::relay::DecodeServerMessage(frame);
    host.Receive(line.front(), frame);
  }
  return 0;
}
