// Clients of their own making that take what all players share of the server program's network:
// its connections, the memory of what they send, and the bytes of its answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "protocol/requests.h"
#include "support/bound_client.h"
#include "support/hostile_load.h"
#include "support/hostile_network.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

// Under the address sanitizer, what is freed is held back for a while. It is not held here, so
// that what the server keeps is what is measured.
void ForgetFreedMemoryAtOnce() {
  const char* given = std::getenv("ASAN_OPTIONS");
  const std::string options = given && *given ? std::string(given) + ":" : "";
  setenv("ASAN_OPTIONS", (options + "quarantine_size_mb=0").c_str(), 1);
}

// 33 addresses hold more idle connections than the server can hold in all.
TEST(HostileNetwork, AFullServerStillLetsNewPlayersInAndADroppedOneBack) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_EQ(HonestConnectsWhileFull(server, 33, 5, /*rejoin=*/true), 6);
}

// Many addresses hold one connection each, so that none is larger than another: a newcomer from
// one of them finds no room, and the server finds that out without looking at every address.
TEST(HostileNetwork, AFullServerTurnsAConnectionAwayAsCheaplyFromAnyAddress) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const KnockCosts costs = CostOfKnocksAtAFullServer(server, 8192, 2);
  EXPECT_LT(costs.fromSmallAddress, 4 * costs.fromFullAddress)
      << "microseconds; from a full address " << costs.fromFullAddress;
}

TEST(HostileNetwork, UnfinishedBodiesHoldLittleOfTheServersMemory) {
  ForgetFreedMemoryAtOnce();
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  // Four addresses of 256 connections would hold 128 MiB of bodies.
  const HeldMemory held = UnfinishedBodiesMegabytes(server, 4, 3);
  EXPECT_LT(held.whileHeld, 64);
  EXPECT_LT(held.afterClosing, 32) << "held " << held.whileHeld;
}

TEST(HostileNetwork, LargeAnswersForSmallRequestsAreHeldToTheAddressesAllowance) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const AnswerFlood flood = FloodWithLargeAnswers(server, 3, 8, 8);
  EXPECT_LT(flood.kibPerSecondToOneAddress, 1536);
  EXPECT_LT(*std::ranges::max_element(flood.honestMs), 1e6) << "an honest call was refused";
}

// One player behind a shared address asks for the largest answer again and again, past what the
// address may be sent: the others behind it still sign in and are answered.
TEST(HostileNetwork, ANeighbourOfOneWhoAsksForLargeAnswersIsStillAnswered) {
  constexpr char kShared[] = "127.0.0.40";
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::string ticket = HoardingPlayer(server);
  BoundClient hostile(server.Url(), kShared);
  // 4 MiB at once: about 17 answers.
  bool refused = false;
  for (int i = 0; i < 60 && !refused; ++i) {
    const std::optional<WireAnswer> answer = hostile.Ask(request::GetUserData::kName, "{}", ticket);
    ASSERT_TRUE(answer);
    refused = answer->error.code == BackendErrorCode::TooManyRequests;
  }
  EXPECT_TRUE(refused) << "60 answers of 240 KB";

  BoundClient neighbour(server.Url(), kShared);
  const std::string own = neighbour.SignIn("neighbour");
  ASSERT_FALSE(own.empty());
  const std::optional<WireAnswer> data = neighbour.Ask(request::GetUserData::kName, "{}", own);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->error.code, BackendErrorCode::Success) << data->error.message;
}

}  // namespace
}  // namespace sb
