/*
 * Checks what a profile gathers outside its battles: quests, achievements, mines, the shop with
 * its offers, and adverts. The tests change the fixture's player or the authored content and then
 * read the result, with time moved by hand on the fixture's clock. Shop content has to be filled
 * in before OpenShop is called, since the catalogue is built by the restart in there.
 */
#include "engine/localization.h"
#include "meta/achievements/achievements.h"
#include "meta/adverts/ads_handler.h"
#include "meta/mines/online_mine_data.h"
#include "meta/shop/shop_database.h"
#include "player/profile_fixture.h"

namespace sb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Progression : public ProfileFixture {
 protected:
  // The order matters: the content is pointed at this shop, then the restart builds the player
  // from it. The reference is to the catalogue of the restarted player.
  ShopDatabase& OpenShop() {
    content.shopContent = &shop;
    Restart();
    return *player->shopDatabase;
  }

  ShopContent shop;
};

TEST_F(Progression, EveryKindOfQuestIsAuthoredAndDescribedInEveryLanguage) {
  std::set<QuestKind> kinds;
  for (const QuestCollection* quests : {player->oneOffQuestCollection, player->questCollection}) {
    for (const BasicQuestScript& quest : quests->questCollection) {
      kinds.insert(quest.kind);
      // Comparing addresses also catches two quests with the same id, since a search by id could
      // give back only one of them.
      EXPECT_EQ(player->FindQuest(quest.uniqueId), &quest);
      EXPECT_TRUE(quest.targetValue > 0 && quest.rewardAmount > 0) << quest.uniqueId;
      for (const Language& language : Localization::Languages()) {
        EXPECT_TRUE(Localization::HasTerm(language.code, "Quest_Description/" + quest.uniqueId));
      }
    }
  }
  // The number of kinds that have a quest, over both collections. A kind that loses its last
  // quest, or a new one that gets its first, changes it.
  EXPECT_EQ(kinds.size(), 14u);
  EXPECT_FALSE(kinds.contains(QuestKind::Undefined));
}

TEST_F(Progression, AnAchievementIsPendingUntilItsLastStepIsClaimed) {
  player->isGuestAccount = true;
  // Twelve wins reach all three steps at once. The count is still 1 before each claim, because it
  // counts achievements and not steps, and it drops to 0 only after the third.
  player->arenaMaxWins = 12;
  for (int claims = 0; claims < 3; ++claims) {
    EXPECT_EQ(Achievements::GetAchievementsPendingToClaim(*player), 1);
    player->achievementsData = Achievements::UpdateAchievementClaim(
        player->achievementsData, AvailableAchievements::ArenaWins);
  }
  EXPECT_EQ(Achievements::GetAchievementsPendingToClaim(*player), 0);

  player->isGuestAccount = false;
  player->adsPlayerData.emplace().adsWatched = 1;
  EXPECT_EQ(Achievements::GetAchievementProgress(AvailableAchievements::Register, *player), 1);
}

TEST_F(Progression, AMineCountsDownFromTheStartTimeOfItsItem) {
  // Started 59 minutes ago with 60 to run, so one minute is left and the mine is still active. Two
  // minutes later the counter stands at -1 and the mine is finished.
  const std::string start = std::to_string((Clock::UtcNow() - 59min).UnixMs());
  const InventoryItem item{.CustomData = {{"Active", "True"}, {"StartTime", start}}};
  OnlineMineData mine({.time = 60}, &item);
  EXPECT_TRUE(mine.mineData.active && !mine.isFinished);
  clock.Advance(2min);
  EXPECT_EQ(mine.UpdateCounter(), -1min);
  EXPECT_TRUE(mine.isFinished);
}

TEST_F(Progression, EachDownloadOfTheDailyStoreSetsThePrices) {
  shop.dailyBoosterItems = {{.itemName = "pack", .gemsPrice = 150}};
  ShopDatabase& catalogue = OpenShop();
  const auto pricesOf = [&](std::vector<StoreItem> store) {
    // Takes one download after another into the same catalogue, so the second call shows what is
    // left over from the first.
    catalogue.SetDailyStore(store);
    std::vector<int> prices;
    for (const auto& item : catalogue.dailyItems) prices.push_back(item->price);
    return prices;
  };
  // The price in the download beats the authored 150, and an item that the catalogue does not know
  // is dropped.
  EXPECT_THAT(pricesOf({{"wolf", {{"C1", 40}}}, {"pack", {{"C1", 120}}}, {"unknown"}}),
              ElementsAre(40, 120));
  // Without a price in the download the pack goes back to its authored 150 and does not keep the
  // 120 from before. The arrow gets no entry.
  EXPECT_THAT(pricesOf({{"wolf", {{"C1", 25}}}, {"pack"}, {"arrow"}}), ElementsAre(25, 150));
  // The price of the day also holds in the full catalogue, not just in the daily list.
  EXPECT_EQ(catalogue.allItems.at("wolf")->price, 25);
}

TEST_F(Progression, OffersGoByPriorityAndAmongEqualsTheLaterFirst) {
  shop.specialShopItems = {{.collectionId = "A", .priority = 5},
                           {.collectionId = "B", .priority = 5},
                           {.collectionId = "C", .priority = 9}};
  std::string order;
  for (const SpecialOffer& offer : OpenShop().specialOffers) order += offer.id();
  // C leads with 9. A and B tie at 5, and the later B goes first; a sort that kept the authored
  // order among equals would give CAB.
  EXPECT_EQ(order, "CBA");
}

TEST_F(Progression, AnOfferRunsOutAMinuteAfterItsTimeAlsoWhileTheGameIsAway) {
  const ShopItemCollection once{.minutesLeft = 60};
  const ShopItemCollection repeating{.minutesLeft = 60, .repeatableOffer = true};
  SpecialOffer offer(once);
  offer.BeginOffer();
  const SpecialOfferData stored{"", offer.startTicks(), true};
  // Half a minute over the hour does not end the offer yet. It ends when a whole minute has
  // passed, at 61.
  clock.Advance(60min + 30s);
  EXPECT_FALSE(offer.EndIfRunOut());
  clock.Advance(30s);
  EXPECT_TRUE(offer.EndIfRunOut());

  // Both load the same stored start, now 61 minutes old. The one-off offer is spent and reports a
  // change; the repeatable one is merely idle and can begin again.
  SpecialOffer spent(once), idle(repeating);
  EXPECT_TRUE(spent.Load(stored));
  EXPECT_FALSE(spent.active || spent.available);
  EXPECT_FALSE(idle.Load(stored));
  EXPECT_TRUE(idle.available && !idle.active);
}

TEST_F(Progression, EveryAdvertEndsWithOneResultAndOnlyAFinishedOnePays) {
  std::vector<bool> results;
  const auto show = [&] {
    player->adsHandler->ShowRewardedAd([&](bool ok) { results.push_back(ok); });
  };
  // Adverts are allowed on a local network only and the device is on a carrier's, so the first
  // request ends with false and no advert.
  device->desktop.assumedReachability = NetworkReachability::CarrierDataNetwork;
  player->adsHandler->SetupAds(AdsPlayerData::kOnLocalNetwork);
  show();

  player->adsHandler->SetupAds(AdsPlayerData::kAlways);
  for (const AdvertResult result : {AdvertResult::Skipped, AdvertResult::Finished}) {
    show();
    device->adverts.End(result);
    // By now the advert is over. A second end must not give a second result, least of all a paying
    // one.
    device->adverts.End(AdvertResult::Finished);
  }
  // Asked for without an action, the advert is still shown and the last action hears of it.
  player->adsHandler->ShowRewardedAd({});
  device->adverts.End(AdvertResult::Skipped);
  // In order: refused for the network, skipped, finished, and the skipped one that was asked for
  // without an action.
  EXPECT_THAT(results, ElementsAre(false, false, true, false));
}

}  // namespace
}  // namespace sb
