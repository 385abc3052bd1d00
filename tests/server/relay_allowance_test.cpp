// What relay clients may send: each its own frames, those of one address together, and the
// WebSocket's own pings and pongs as frames. The real server program, over its socket, from
// addresses of the loopback network.
#include <gmock/gmock.h>

#include <chrono>
#include <deque>

#include "protocol/relay_messages.h"
#include "support/bound_client.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

const std::string kPing = relay::Encode(relay::Ping{});

// Signed in on the relay, from that address.
struct RelayPeer {
  RelayPeer(const std::string& url, const std::string& address, const std::string& device)
      : client(url, address) {
    const std::string ticket = client.SignIn(device);
    if (ticket.empty() || !client.OpenRelay() ||
        !client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60})) || !client.ReadFrame()) {
      throw std::runtime_error("cannot say hello to the relay");
    }
  }

  // Whether the relay answers a ping.
  bool Answers() { return client.SendFrame(kPing) && client.ReadFrame(); }

  BoundClient client;
};

TEST(RelayAllowance, PingsOfTheWebSocketCountAsFrames) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  BoundClient few(server.Url(), "127.0.0.5");
  ASSERT_TRUE(few.OpenRelay());
  const BoundClient::Pongs quiet = few.Ping(5, 20);
  EXPECT_EQ(quiet.heard, 20);
  EXPECT_FALSE(quiet.closed);

  BoundClient flood(server.Url(), "127.0.0.6");
  ASSERT_TRUE(flood.OpenRelay());
  const BoundClient::Pongs flooded = flood.Ping(2);
  // 400 at once, and 100 a second after them.
  EXPECT_GE(flooded.heard, 390);
  EXPECT_LE(flooded.heard, 700);
  EXPECT_TRUE(flooded.closed);
}

// Each of the crowd sends no more than it may on its own, in one burst, and together they send far
// more than an address may; a quiet player behind the same address is still heard, and so is one
// elsewhere.
TEST(RelayAllowance, TheClientsOfOneAddressShareAnAllowanceAndAQuietOneKeepsItsOwn) {
  constexpr int kCrowd = 20;
  constexpr int kBurst = 300;
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  RelayPeer quiet(server.Url(), "127.0.0.7", "quiet neighbour");
  RelayPeer elsewhere(server.Url(), "127.0.0.8", "elsewhere");
  std::deque<RelayPeer> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.emplace_back(server.Url(), "127.0.0.7", fmt::format("crowd {}", i));
  }

  for (RelayPeer& peer : crowd) {
    for (int i = 0; i < kBurst; ++i) peer.client.SendFrame(kPing);
  }
  int closed = 0;
  for (RelayPeer& peer : crowd) {
    int answered = 0;
    while (answered < kBurst && peer.client.ReadFrame()) ++answered;
    closed += answered < kBurst;
  }
  // Of 6,000 frames, 1,000 at once from the address and 50 from each.
  EXPECT_GE(closed, kCrowd / 2);
  EXPECT_TRUE(quiet.Answers());
  EXPECT_TRUE(elsewhere.Answers());
}

// One client of an address, which its address's allowance closes, connects again and again: what
// the address had spent stays spent.
TEST(RelayAllowance, AnAddressThatConnectsAgainFindsItsAllowanceAsItLeftIt) {
  constexpr int kConnections = 20;
  constexpr int kPingsEach = 400;
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::string ticket = BoundClient(server.Url(), "127.0.0.9").SignIn("comes back");
  ASSERT_FALSE(ticket.empty());

  const auto start = std::chrono::steady_clock::now();
  int heard = 0;
  for (int i = 0; i < kConnections; ++i) {
    BoundClient client(server.Url(), "127.0.0.9");
    ASSERT_TRUE(client.OpenRelay());
    ASSERT_TRUE(client.SendFrame(relay::Encode(relay::Hello{ticket, "1.0", 60})));
    ASSERT_TRUE(client.ReadFrame());
    heard += client.Ping(5, kPingsEach).heard;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The address's 1000 at once and 500 a second, and each client's own 50 at once: the hello, the
  // welcome's lookup of friends and a little more for each.
  EXPECT_LE(heard, 1000 + 500 * seconds + 60 * kConnections) << "in " << seconds << " s";
}

}  // namespace
}  // namespace sb
