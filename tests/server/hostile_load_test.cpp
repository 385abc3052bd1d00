// A client of its own making that would slow the server program for everybody, over its socket.
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/hostile_load.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "support/test_client.h"

namespace sb {
namespace {

// As a share of the time for a list of the same size, with some room for the noise of a short
// measurement.
constexpr double kTimesAList = 4;
constexpr double kNoiseMs = 10;

class HostileLoad : public testing::Test {
 protected:
  HostileLoad() { ticket = (player.SignIn("heavy"), player.Backend().Ticket()); }

  const TempFolder folder;
  const ServerProcess server{folder.Path()};
  TestClient player{Connection::Remote(server.Url())};
  std::string ticket;
};

TEST_F(HostileLoad, NoRequestShapedToBeSlowToReadCostsMoreThanAListOfItsSize) {
  const double list =
      AnswerMs(server.Url(), {"LoginWithDeviceId", "", LongList(kMaxRequestBytes - 200)});
  for (const HeavyRequest& heavy : HeavyRequests(ticket)) {
    EXPECT_LT(AnswerMs(server.Url(), heavy.request), kTimesAList * list + kNoiseMs) << heavy.shape;
  }
}

TEST_F(HostileLoad, AWideFrameCostsTheRelayNoMoreThanALongOne) {
  constexpr int kFrames = 5;  // As many as the relay lets a client send at once.
  const double list = PongMs(server.Url(), ticket, LongPing(), kFrames);
  EXPECT_LT(PongMs(server.Url(), ticket, WidePing(), kFrames), kTimesAList * list + kNoiseMs);
}

TEST(HostileReaders, AnswersThatAreNeverReadHoldLittleOfTheServersMemory) {
  // Under the address sanitizer, what is freed is held back for a while. It is not held here, so
  // that what the server keeps is what is measured.
  const char* given = std::getenv("ASAN_OPTIONS");
  const std::string options = given && *given ? std::string(given) + ":" : "";
  setenv("ASAN_OPTIONS", (options + "quarantine_size_mb=0").c_str(), 1);
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  EXPECT_LT(UnreadAnswersMegabytes(server), 64);
}

}  // namespace
}  // namespace sb
