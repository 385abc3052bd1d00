// A client of its own making, on the server's real port, reports results that were never played.
#include <gmock/gmock.h>

#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "protocol/records/event_calls.h"
#include "protocol/records/progress_calls.h"
#include "protocol/records/rewards.h"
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

  // The warlord's experience after a loss, in a rated match or at an event's stage.
  int ExperienceAfterLoss(bool inAnEvent) {
    if (inAnEvent) {
      return FromJson<EventMatchResult>(
                 cheat
                     .Call("onBattleEventStageFinished",
                           BattleStageArgs{.eventId = "Campaign1", .win = false})
                     .functionResult)
          .XP;
    }
    cheat.Call("rankedGameStarted", "");
    return FromJson<OnlineRankedMatchResult>(
               cheat.Call("onRankedMatchOver", RankedMatchArgs{.hasWon = 0, .characterId = warlord})
                   .functionResult)
        .XP;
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

// A loss is always taken, but its experience would raise the warlords past the levels that lock
// events, and the rated matches played are worth an achievement.
TEST_F(HostileClient, GainsExperienceForOneLossForEachBattleThatCouldHaveBeenFought) {
  ASSERT_FALSE(cheat.Call("payEventEntrance", "Campaign1").error);
  clock.Advance(ShortestBattle());
  std::vector<int> totals;
  for (const bool inAnEvent : {false, false, false, true, false, false})
    totals.push_back(ExperienceAfterLoss(inAnEvent));
  EXPECT_THAT(totals, testing::Each(totals.front()));
  const AchievementClaim claim{.achievementId = "PlayRank"};  // For three matches.
  EXPECT_EQ(FromJson<AchievementPrize>(cheat.Call("claimAchievement", claim).functionResult).Gems,
            0);

  clock.Advance(ShortestBattle());
  EXPECT_GT(ExperienceAfterLoss(true), totals.front());
  clock.Advance(ShortestBattle());
  EXPECT_GT(ExperienceAfterLoss(false), totals.front());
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
