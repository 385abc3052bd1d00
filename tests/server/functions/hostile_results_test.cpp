// A client of its own making, on the server's real port, reports results that were never played.
#include <gmock/gmock.h>

#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "protocol/records/event_calls.h"
#include "server/functions/matches.h"
#include "support/test_client.h"
#include "support/tls_server.h"

namespace sb {
namespace {

class HostileClient : public testing::Test {
 protected:
  HostileClient() {
    cheat.SignIn("cheat");
    warlord = FromJson<std::string>(
        cheat.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"})
            .functionResult);
  }

  int WinsAccepted(int tries) {
    int accepted = 0;
    for (int i = 0; i < tries; ++i) {
      cheat.Call("rankedGameStarted", "");
      accepted +=
          !cheat.Call("onRankedMatchOver", RankedMatchArgs{.hasWon = 1, .characterId = warlord})
               .error;
    }
    return accepted;
  }

  VirtualClock clock;
  TlsServer server;
  TestClient cheat{server.Connect()};
  std::string warlord;
};

TEST_F(HostileClient, GainsOneWinForEachBattleThatCouldHaveBeenFought) {
  EXPECT_EQ(WinsAccepted(20), 0);
  clock.Advance(ShortestBattle());
  EXPECT_EQ(WinsAccepted(20), 1);
}

TEST_F(HostileClient, EntersNoEventThatItsWarlordsLevelLocks) {
  const auto events = FromJson<ConnectionResult>(
                          cheat.Call("onPlayerConnected", PlayerConnectedArgs{}).functionResult)
                          .Events;
  std::vector<std::string> entered;
  for (const TimedEventMainData& event : events) {
    if (event.minWarlordLevel > 1 && !cheat.Call("payEventEntrance", event.uniqueId).error)
      entered.push_back(event.uniqueId);
  }
  EXPECT_THAT(entered, testing::IsEmpty());

  // Nor is a battle stage of one that it may enter paid sooner than a battle lasts.
  ASSERT_FALSE(cheat.Call("payEventEntrance", "Campaign1").error);
  const BattleStageArgs won{.eventId = "Campaign1", .win = true};
  EXPECT_TRUE(cheat.Call("onBattleEventStageFinished", won).error);
  clock.Advance(ShortestBattle());
  EXPECT_FALSE(cheat.Call("onBattleEventStageFinished", won).error);
}

}  // namespace
}  // namespace sb
