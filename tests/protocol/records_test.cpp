/*
 * Reads protocol records from JSON text, writes some of them back, and checks the values derived
 * from them. Parse goes from text to a JSON value to a typed record, while ToJson and JsonText go
 * the other way. Several tests fix how odd input ends: an unknown name raises JsonError in one
 * field and turns into a default in another, while an ill-formed box id is only logged. The tests
 * share no state, so they do not depend on their order.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "protocol/records/account_data.h"
#include "protocol/records/achievement_steps.h"
#include "protocol/records/live_settings.h"
#include "protocol/records/mailing_list.h"
#include "protocol/records/news.h"
#include "protocol/records/pack_box.h"
#include "protocol/records/rewards.h"
#include "protocol/records/timed_event.h"
#include "support/log_capture.h"

namespace sb {
namespace {

template <class T>
T Parse(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

TEST(Records, AnUnknownNameSpoilsAnEventExceptAsItsLocation) {
  // CurrentEventVersion fills eventVersionLive, so the 3 counts there and not the 9 of
  // eventVersion. An unknown place turns into City, whereas the unknown EventType below throws.
  const auto event = Parse<TimedEventMainData>(
      R"({"EventType": "Tournament", "MapLocation": "Moon", "CurrentEventVersion": 3,
          "eventVersion": 9, "stageData": [{"StageType": "BossAI"}]})");
  EXPECT_EQ(event.eventType, TimedEventType::Tournament);
  EXPECT_EQ(event.mapLocation, EventLocation::City);
  EXPECT_EQ(event.eventVersionLive, 3);
  // The stage has no prize data, and the answer is a null pointer that callers have to expect.
  EXPECT_EQ(event.stageData.at(0).GetEventPrizeData(), nullptr);

  EXPECT_THROW(Parse<TimedEventMainData>(R"({"EventType": "Moon"})"), JsonError);
}

TEST(Records, APrizeIsWrittenWithNamesAndFallsBackToItsOwnItem) {
  const EventPrizeData prize{.prizeType = EventPrizeType::Gems,
                             .catalogItem = "any",
                             .armyPrizes = {{CardArmy::Orcs, ""}, {CardArmy::Elves, "bow"}}};
  EXPECT_EQ(JsonText(ToJson(prize)),
            R"({"PrizeType":"Gems","PrizeSprite":"Default","PrizeQuantity":0,)"
            R"("BoosterArmy":"Neutral","CatalogItem":"any","ArmyPrizes":)"
            R"([{"Army":"Orcs","catalogItem":""},{"Army":"Elves","catalogItem":"bow"}]})");
  // Elves have an item of their own, while Knight has no entry and gets the prize's CatalogItem.
  EXPECT_EQ(prize.GetArmyCatalogItem(CardArmy::Elves), "bow");
  EXPECT_EQ(prize.GetArmyCatalogItem(CardArmy::Orcs), "any");
  EXPECT_EQ(prize.GetArmyCatalogItem(CardArmy::Knight), "any");

  // The type may arrive as a name or as its number in text, here 30.
  EXPECT_EQ(OnlineRewardResult{"Gems"}.GetprizeType(), EventPrizeType::Gems);
  EXPECT_EQ(OnlineRewardResult{"30"}.GetprizeType(), EventPrizeType::Gems);
}

TEST(Records, NewsOfAnUnknownTypeIsStillRead) {
  const auto news = Parse<BalanceNewsData>(
      R"({"MessageType": "video", "En": "Hello", "Es": "Hola", "balanceChangeSeries":
          [{"balanceChanges": [{"statsChanged": [10, "health"], "ChangedCardId": "wolf"}]}]})");
  EXPECT_EQ(news.messageType, NewsMessageType::undefined);
  // The language is given in small letters though the member is called Es. One without a text,
  // such as fr, gets the English one.
  EXPECT_EQ(news.GetEmbeddedMessage("es"), "Hola");
  EXPECT_EQ(news.GetEmbeddedMessage("fr"), "Hello");
  // Numbers and names may be mixed in one list; 10 stands for cost.
  EXPECT_THAT(news.balanceChangeSeries.at(0).balanceChanges.at(0).statsChanged,
              testing::ElementsAre(BalanceChangeType::cost, BalanceChangeType::health));
}

TEST(Records, ABoxTakesItsKindFromItsIdAndAlwaysHasTenSlots) {
  for (const char* id : {"1:3", "PremiumBooster:Vampires"}) {
    // Init takes both category and army from the id, whether in numbers or in names, and so
    // replaces the armyColor of 1. It also fills the single slot up to ten.
    auto box = FromJson<PackBoxData>({{"itemID", id}, {"armyColor", 1}, {"emptySlots", {true}}});
    box.Init();
    EXPECT_EQ(box.category, ShopItemCategory::PremiumBooster);
    EXPECT_EQ(box.armyColor, CardArmy::Vampires);
    EXPECT_EQ(box.emptySlots.size(), 10u);
    EXPECT_EQ(FromJson<PackBoxData>(ToJson(box)).emptySlots, box.emptySlots);
  }

  const LogCapture log;
  // Without a colon the id has no second part to name the army. That is logged, not thrown.
  Parse<PackBoxData>(R"({"itemID": "1"})").Init();
  EXPECT_TRUE(log.Has("not the id of a pack box"));
}

TEST(Records, KeepMemberOrderAndEveryBitOfATime) {
  EXPECT_EQ(JsonText(ToJson(MailingListData("e", "p", "en"))),
            R"({"email_address":"e","status":"subscribed","language":"en",)"
            R"("merge_fields":{"FNAME":"p"}})");
  // The time is far above 2^53, in a range where doubles lie 128 apart, so its last digit survives
  // only if it stays an integer throughout.
  const std::string deck =
      R"({"Id":"a","Name":"b","LastEditTime":639355968000000001,"Cards":{"wolf":2}})";
  EXPECT_EQ(JsonText(ToJson(Parse<OnlineDeckData>(deck))), deck);
}

TEST(Records, AnImpossibleDateBecomesTheNearestPossibleOne) {
  EXPECT_EQ((CrappyDate{2019, 3, 10, 14}.GetNormalDate()), DateTime::FromDate(2019, 3, 10, 14));
  // Day 31 of February 2027 becomes 28 and hour 24 becomes 23, each cut to the largest one
  // possible.
  EXPECT_EQ((CrappyDate{2027, 2, 31, 24}.GetNormalDate()), DateTime::FromDate(2027, 2, 28, 23));
  // A date that was never filled in gives the default DateTime.
  EXPECT_EQ(CrappyDate{}.GetNormalDate(), DateTime{});
}

TEST(Records, AFinishedAchievementKeepsItsLastStep) {
  using enum AvailableAchievements;
  EXPECT_EQ(AchievementSteps::GetAchievementTarget(WinRank, 1), 100);
  EXPECT_EQ(AchievementSteps::GetAchievementTarget(WinRank, 3), 1000);
  EXPECT_EQ(AchievementSteps::GetAchievementTarget(Campaign, 3), 4);
  EXPECT_EQ(AchievementSteps::GetAchievementGems(ArenaWins, 3), 50);
}

}  // namespace
}  // namespace sb
