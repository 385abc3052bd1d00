// Many players behind one address, and one address that signs in again and again: the real server
// program over its socket, with the per-address limits that it has in play.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <csignal>
#include <deque>
#include <optional>
#include <thread>

#include "server/network/address_key.h"
#include "support/bound_client.h"
#include "support/relay_visitor.h"
#include "support/server_process.h"
#include "support/shared_address.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

using namespace std::chrono;
using enum BackendErrorCode;

constexpr char kPassword[] = "right horse battery";

TEST(CrowdedAddress, AnIpv6HostCountsByItsNetworkAndAMappedIpv4AddressAsItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"192.0.2.7", "192.0.2.7"},
      {"192.0.2.8", "192.0.2.8"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:fffe", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"::1", "::/64"},
  };
  for (const auto& [address, key] : cases) {
    EXPECT_EQ(AddressKey(boost::asio::ip::make_address(address)), key) << address;
  }
}

// Four dozen games, each with its back end and its relay connection, make their accounts from one
// address; past the limit of connections, one more is turned away.
TEST(CrowdedAddress, FourDozenGamesBehindOneAddressPlayAndTheConnectionsStillHaveALimit) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  std::deque<RelayVisitor> games;
  for (int i = 0; i < 48; ++i) {
    try {
      games.emplace_back(server.Url(), fmt::format("pupil {}", i));
    } catch (const std::exception& refused) {
      ADD_FAILURE() << "game " << i << ": " << refused.what();
      break;
    }
  }
  EXPECT_EQ(games.size(), 48u);

  std::deque<BoundClient> idle;
  for (int i = 0; i < 256; ++i) idle.emplace_back(server.Url(), "127.0.0.3");
  EXPECT_TRUE(idle.front().Ask("GetTitleData", "{}").has_value());
  BoundClient oneTooMany(server.Url(), "127.0.0.3");
  EXPECT_FALSE(oneTooMany.Ask("GetTitleData", "{}").has_value());
  EXPECT_TRUE(BoundClient(server.Url(), "127.0.0.4").Ask("GetTitleData", "{}").has_value());
}

TEST(CrowdedAddress, Ipv6ConnectionsAreCountedToo) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--listen", "[::1]:0"});
  std::deque<BoundClient> idle;
  for (int i = 0; i < 256; ++i) idle.emplace_back(server.Url(), "::1");
  EXPECT_TRUE(idle.back().Ask("GetTitleData", "{}").has_value());
  EXPECT_FALSE(BoundClient(server.Url(), "::1").Ask("GetTitleData", "{}").has_value());
}

// Registers an account from the address, and returns its user name.
std::string Registered(const std::string& url, const std::string& source, const std::string& name) {
  BoundClient(url, source).Register(name, kPassword);
  return name;
}

std::optional<WireAnswer> SignInAs(BoundClient& client, const std::string& name) {
  return client.SignIn(name, kPassword);
}

double SecondsToSignIn(const std::string& url, const std::string& name) {
  BoundClient client(url, "127.0.0.1");
  const auto start = steady_clock::now();
  const auto answer = SignInAs(client, name);
  if (!answer || answer->error) throw std::runtime_error("the honest player cannot sign in");
  return duration<double>(steady_clock::now() - start).count();
}

// Sixteen connections of one address sign in with their own right passwords as fast as they are
// answered; a player elsewhere signs in meanwhile.
TEST(CrowdedAddress, RightPasswordsFromOneAddressDoNotHoldUpASignInFromAnother) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const auto started = steady_clock::now();
  const std::string honest = Registered(server.Url(), "127.0.0.1", "Honest");
  std::vector<std::string> flooders;
  for (int i = 0; i < 16; ++i) {
    flooders.push_back(Registered(server.Url(), "127.0.0.2", fmt::format("Flooder{}", i)));
  }
  double quiet = 0;
  for (int i = 0; i < 3; ++i) quiet = std::max(quiet, SecondsToSignIn(server.Url(), honest));

  std::atomic<bool> flooding = true;
  std::atomic<int> hashed = 0, slowedDown = 0;
  std::vector<std::thread> flood;
  for (const std::string& name : flooders) {
    flood.emplace_back([&, name] {
      BoundClient client(server.Url(), "127.0.0.2");
      while (flooding) {
        const auto answer = SignInAs(client, name);
        if (!answer) return;
        ++(answer->error.code == TooManyRequests ? slowedDown : hashed);
      }
    });
  }
  std::this_thread::sleep_for(milliseconds(300));
  double flooded = 0;
  for (int i = 0; i < 3; ++i) flooded = std::max(flooded, SecondsToSignIn(server.Url(), honest));
  for (const auto start = steady_clock::now(); slowedDown == 0;) {
    if (steady_clock::now() - start > seconds(60)) break;
    std::this_thread::sleep_for(milliseconds(50));
  }
  flooding = false;
  for (std::thread& thread : flood) thread.join();
  const double upFor = duration<double>(steady_clock::now() - started).count();

  // One hash of the flood under way, then the honest one; the flood's others wait behind it. A line
  // of them would be sixteen, and a machine under load slows every hash.
  EXPECT_LT(flooded, 5 * quiet + 0.25) << "quiet " << quiet;
  // The address's 64 hashes, of which 16 made the accounts, and one every two seconds since: ten on
  // a quiet machine. Under load hashing is so slow that the allowance may keep up with the flood.
  EXPECT_LE(hashed, 64 - 16 + std::max(10.0, upFor / 2)) << "in " << upFor << " s";
  if (upFor < 40) EXPECT_GT(slowedDown, 0);
}

// A hostile player behind a school's address spends its password work on wrong passwords, and has
// no more than the share of its own accounts; its neighbours there still sign in with theirs.
TEST(CrowdedAddress, APlayerWhoSpendsTheAddresssPasswordWorkLeavesItsNeighboursTheirs) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const NeighbourSignIns outcome = SignInBesideAHostileNeighbour(server.Url(), "127.0.0.7");
  EXPECT_EQ(outcome.signedIn, 20);
  // What the address had left after the 36 accounts were made, one for each of the 16 that are
  // the hostile's own, and one every two seconds.
  EXPECT_LE(outcome.hostileChecked, 64 - 36 + 16 + outcome.hostileSeconds / 2 + 2);
}

// Where an account has signed in with its right password is kept with the accounts, so that a
// restart leaves the neighbour its share there.
TEST(CrowdedAddress, ANeighbourWhoHasSignedInAtTheAddressKeepsItsShareThereAcrossARestart) {
  const TempFolder folder;
  std::optional<ServerProcess> server{std::in_place, folder.Path()};
  EXPECT_TRUE(TravellerSignsInAfterRestart(server->Url(), "127.0.0.8", "127.0.0.9", [&] {
    server->Stop(SIGKILL);
    server.emplace(folder.Path());
    return server->Url();
  }));
}

TEST(CrowdedAddress, AnAccountThatSignsInAgainAndAgainIsSlowedDownWhereverItIsFrom) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::string name = Registered(server.Url(), "127.0.0.5", "Restless");
  int signedIn = 0;
  BoundClient client(server.Url(), "127.0.0.5");
  for (int i = 0; i < 12; ++i) signedIn += !SignInAs(client, name).value().error;
  EXPECT_EQ(signedIn, 10);
  BoundClient elsewhere(server.Url(), "127.0.0.6");
  EXPECT_EQ(SignInAs(elsewhere, name).value().error.code, TooManyRequests);
  EXPECT_EQ(SignInAs(elsewhere, "Nobody").value().error.code, AccountNotFound);
}

}  // namespace
}  // namespace sb
