// Clients of their own making that take what all players share of the server program's network:
// its connections, the memory of what they send, and the bytes of its answers.
#include <gmock/gmock.h>

#include <cstdlib>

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

}  // namespace
}  // namespace sb
