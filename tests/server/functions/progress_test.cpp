/*
 * Checks that mines, adverts and achievements pay by the server's own figures and not by what the
 * game sends. The tests send exaggerated claims, move time on with Wait, and compare the answers
 * with the gem balance. A claim that earns nothing comes back either as a refused call or as a
 * prize of zero, depending on the function.
 */
#include <gmock/gmock.h>

#include "protocol/backend_types.h"
#include "protocol/records/account_data.h"
#include "protocol/records/achievement_steps.h"
#include "protocol/records/mines.h"
#include "protocol/records/progress_calls.h"
#include "support/function_test.h"

namespace sb {
namespace {

using namespace std::chrono_literals;

class BackendProgress : public FunctionTest {};

// The game's copy of a mine says it is worth far more and digs in no time.
TEST_F(BackendProgress, AMinePaysItsOwnYieldOnceAfterItsOwnTime) {
  const InventoryItem owned =
      player.Items().AddInstance({.ItemClass = kMineItemClass, .ItemId = "Mine1"});
  // A second mine that the player really owns, so that its refusal below can only come from the
  // dig already under way.
  const InventoryItem other =
      player.Items().AddInstance({.ItemClass = kMineItemClass, .ItemId = "Mine2"});
  const OnlineMineDataSerialized inflated{owned.ItemInstanceId, "Mine1", 5000, 0, true};
  const int gems = player.Gems().Balance();

  EXPECT_TRUE(Refuses("collectMineReward", inflated));
  const auto started = Result<DigStart>("digMine", inflated).Data;
  // Asking again during a dig returns the first start unchanged, so a repeated call neither fails
  // nor restarts the wait.
  EXPECT_EQ(Result<DigStart>("digMine", inflated).Data, started);
  EXPECT_TRUE(Refuses("digMine", OnlineMineDataSerialized{other.ItemInstanceId, "Mine2"}));
  EXPECT_TRUE(Refuses("digMine", OnlineMineDataSerialized{"someone-elses", "Mine1"}));

  // At 29 minutes the mine is still refused, and at 30 it pays 3 gems, whatever the inflated copy
  // says.
  Wait(29min);
  EXPECT_TRUE(Refuses("collectMineReward", inflated));
  Wait(1min);
  EXPECT_EQ(Result<MineYield>("collectMineReward", inflated).Data, 3);
  EXPECT_TRUE(Refuses("collectMineReward", inflated));
  EXPECT_EQ(player.Gems().Balance(), gems + 3);
}

TEST_F(BackendProgress, AdvertsPayUpToTheDailyLimitAndAgainTheNextDay) {
  const int gems = player.Gems().Balance();
  std::vector<int> paid;
  // Twelve adverts are asked for at 500 each. Ten pay 5 and the last two pay 0, which makes the 50
  // gems checked below.
  for (int advert = 0; advert < 12; ++advert)
    paid.push_back(Result<AdvertReward>("grantAdReward", Json{{"AdReward", 500}}).AdReward);
  EXPECT_THAT(paid, testing::ElementsAre(5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0));
  EXPECT_EQ(player.Gems().Balance(), gems + 50);

  // The day's count starts afresh, so this advert is number 1 and not number 13.
  Wait(24h);
  const AdvertReward next = Result<AdvertReward>("grantAdReward");
  EXPECT_EQ(std::tuple(next.AdReward, next.AdsWatchedToday), std::tuple(5, 1));
}

TEST_F(BackendProgress, AnAchievementStepIsPaidOnceInOrderAndOnlyWhenReached) {
  // The 9999 sent along must have no effect: the balance at the end has grown by the first step's
  // gems alone.
  const auto claim = [&](int rank) {
    return Result<AchievementPrize>("claimAchievement",
                                    AchievementClaim{"CollectCards", rank, 9999})
        .Gems;
  };
  const int target = AchievementSteps::GetAchievementTarget(AvailableAchievements::CollectCards, 0);
  const int due = AchievementSteps::GetAchievementGems(AvailableAchievements::CollectCards, 0);
  const int gems = player.Gems().Balance();

  EXPECT_EQ(claim(0), 0);
  // These are copies of one and the same card, so the target counts copies owned and not different
  // cards.
  for (int card = 0; card < target; ++card)
    player.Items().AddInstance({.ItemClass = kCardItemClass, .ItemId = "knight_gate_sentry"});
  // Step 1 pays nothing while step 0 is unclaimed, and the attempt must not spoil the claim of
  // step 0 that follows.
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(claim(0), due);
  EXPECT_EQ(claim(0), 0);
  EXPECT_EQ(claim(1), 0) << "The next step is further off";
  EXPECT_TRUE(Refuses("claimAchievement", AchievementClaim{"NoSuchThing"}));
  EXPECT_EQ(player.Gems().Balance(), gems + due);
}

// The game says it was rated and that an advert was watched; the advert must have been paid for.
TEST_F(BackendProgress, TheLastStepOfRegisteringWaitsForAnAdvertTheBackEndPaidFor) {
  const auto claim = [&](int rank) {
    return Result<AchievementPrize>("claimAchievement", AchievementClaim{"Register", rank}).Gems;
  };
  client.Register("Alda");
  // Both records are written straight into the user data. The rating flag is taken at its word,
  // but the five adverts are not: the third step pays only after a grantAdReward call.
  player.UserData().Set("TipsData", TipsData{.ratedGameFlag = true});
  player.UserData().Set("AdsData", AdsPlayerData{.adsWatched = 5});
  EXPECT_GT(claim(0), 0);
  EXPECT_GT(claim(1), 0);
  EXPECT_EQ(claim(2), 0);
  Result<AdvertReward>("grantAdReward");
  EXPECT_GT(claim(2), 0);
}

}  // namespace
}  // namespace sb
