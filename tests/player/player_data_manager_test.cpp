/*
 * Checks the player-data manager by changing its public state directly and then reading what it
 * leaves behind: its notification queue, its current warlord and deck, the inbox list, or the
 * analytics file of the device. The analytics tests follow one path: a Send call adds lines of
 * JSON to that file, and EventsIn picks out those of one sink in the order they were written.
 * GoogleTest builds a new fixture for each test, so notices, decks and events add up only within a
 * test, and the order of calls inside it matters.
 */
#include <fstream>

#include "base/json.h"
#include "battle/battle_states.h"
#include "battle/match_type.h"
#include "cards/decks/deck_and_warlord_data.h"
#include "cards/settings/vars_global.h"
#include "net/connection.h"
#include "player/profile/online_player_data.h"
#include "player/profile_fixture.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

using enum IngameNotification::EType;
using testing::ElementsAre;

class Profile : public ProfileFixture {
 protected:
  // Emptying the queue first leaves only the notices of this one call in the result. Nothing else
  // is reset here, so a tier announced by an earlier call stays announced.
  std::vector<IngameNotification::EType> NoticesAtRating(int rating) {
    player->notificationQueue.clear();
    player->currentEloRating = rating;
    player->CheckAndAddRankNotification();
    std::vector<IngameNotification::EType> types;
    for (const auto& notice : player->notificationQueue) types.push_back(notice.notificationType);
    return types;
  }

  // Each as its name, followed by its parameters if they are wanted.
  std::vector<std::string> EventsIn(std::string_view sink, bool withParameters = false) {
    std::vector<std::string> events;
    std::ifstream file(device->analytics.File());
    for (std::string line; std::getline(file, line);) {
      Json event = ParseJson(line);
      if (event["sink"].get<std::string>() != sink) continue;
      // Name and parameters are joined without a separator, which gives texts such as
      // goldTransaction{"goldCost":0,...}.
      events.push_back(event["event"].get<std::string>() +
                       (withParameters ? JsonText(event["parameters"]) : ""));
    }
    return events;
  }

  // Each call adds another Bows deck to customDecks. That list keeps a share in the deck, so the
  // raw pointer passed on stays valid after the returned one is gone.
  void FinishMatch(MatchType type) {
    player->gameAnalytics->SendMatchResultGA(type, true, false, BattleResult::Forfeit, 2.5f, {},
                                             "foe", AddDeck("Bows", &elf).get());
  }
};

TEST_F(Profile, ASecondManagerRemovesItselfAndTheFirstOutlivesTheScene) {
  const Ref<PlayerDataManager> second = BuildPlayerDataManager(Stage::SceneRoot());
  EXPECT_FALSE(second);
  EXPECT_EQ(PlayerDataManager::singletonManager, player);
  // The fixture adds the manager under the scene root, so it must have moved itself to the
  // persistent root.
  EXPECT_TRUE(player->node->IsInside(Stage::PersistentRoot()));
}

TEST_F(Profile, ChoosingADeckSwitchesToItsWarlordOnlyIfThatIsOwned) {
  const auto ownElf = Own(elf);
  player->SetCurrentHero(ownElf);
  // Set so that the change of warlord at the end can be seen to clear it.
  player->timedEventsSynced = true;
  const auto bows = AddDeck("Bows", &elf);
  player->SetCurrentPlayerDeck(bows);
  const auto axes = AddDeck("Axes", &orc);

  const LogCapture errors;
  // Axes belongs to orc, which is not owned yet. The refusal must leave the warlord, the deck and
  // the warlord's own deck id as they were, with no half-made switch.
  player->SetCurrentPlayerDeck(axes);
  EXPECT_TRUE(errors.Has("not owned"));
  EXPECT_EQ(player->currentHero(), ownElf);
  EXPECT_EQ(player->currentPlayerDeck(), bows);
  EXPECT_EQ(ownElf->currentDeckId, bows->deckId);

  const auto ownOrc = Own(orc);
  player->SetCurrentPlayerDeck(axes);
  EXPECT_EQ(player->currentHero(), ownOrc);
  EXPECT_EQ(ownOrc->currentDeckId, axes->deckId);
  EXPECT_FALSE(player->timedEventsSynced);
}

TEST_F(Profile, ATierIsAnnouncedOnceAndAGuestIsAskedToRegisterInBronze) {
  EXPECT_THAT(NoticesAtRating(player->bronzeElo - 1), ElementsAre());
  EXPECT_THAT(NoticesAtRating(player->bronzeElo), ElementsAre(RankUp, PleaseRegisterMessage));
  // Falling to 0 and climbing back to bronze adds nothing, because that tier has already been
  // announced.
  EXPECT_THAT(NoticesAtRating(0), ElementsAre());
  EXPECT_THAT(NoticesAtRating(player->bronzeElo), ElementsAre());
  EXPECT_THAT(NoticesAtRating(player->legendElo), ElementsAre(RankUp));
  EXPECT_EQ(std::get<int>(player->notificationQueue.front().data), 0);
}

TEST_F(Profile, ALevelWithAPowerAndATraitAnnouncesTheTrait) {
  // The second ability and the trait both unlock at level 3, so one level has two things to
  // announce.
  elf.activeAbilities = {{.minHeroLevel = 1}, {.minHeroLevel = 3}};
  elf.heroTrait = {&token};
  token.levelUnlock = 3;
  player->SetCurrentHero(Own(elf));
  const auto reach = [&](int level) {
    // Experience rises a point at a time until the level derived from it is reached. The check
    // then gets the level below, so reach(3) passes 2.
    while (player->globalVars->GetHeroLevel(player->currentHero()->expPoints) < level)
      ++player->currentHero()->expPoints;
    player->CheckAndAddSkillNotification(level - 1);
  };

  reach(2);
  EXPECT_TRUE(player->notificationQueue.empty());
  reach(3);
  ASSERT_EQ(player->notificationQueue.size(), 1u);
  EXPECT_EQ(std::get<const RawCardScript*>(player->notificationQueue[0].data), &token);
  EXPECT_EQ(player->notificationQueue[0].userData, 1);
}

TEST_F(Profile, AnEventReachesBothLocalSinksWithThePlayerIdLast) {
  player->backendPlayerId = "P1";
  player->gameAnalytics->SendGoldTransaction(0, 20, true, "");
  // The engine sink keeps numbers and booleans as JSON values, while the device sink below turns
  // them into text, such as 20 into "20" and true into "True".
  EXPECT_THAT(EventsIn("engine", true),
              ElementsAre(R"(goldTransaction{"goldCost":0,"goldLeft":20,"bulkTransaction":true,)"
                          R"("sale":false,"purchasedItem":"","player_id":"P1"})"));
  EXPECT_THAT(
      EventsIn("device", true),
      ElementsAre(R"(goldTransaction{"goldCost":"0","goldLeft":"20","bulkTransaction":"True",)"
                  R"("sale":"False","purchasedItem":"","player_id":"P1"})"));
}

TEST_F(Profile, OnlyMilestonesAreAttributed) {
  for (const int stage : {2, 3, 4, 7})
    player->gameAnalytics->SendTutorialFinished(1, true, stage, false);
  player->gameAnalytics->SendEventCompleted("Campaign6");
  FinishMatch(MatchType::RankedBot);
  FinishMatch(MatchType::Practice);
  // Seven calls leave five events, so at least two of the calls attribute nothing.
  EXPECT_THAT(EventsIn("attribution"),
              ElementsAre("tuto02", "tuto05", "evnt01", "camp06", "rank01"));
}

TEST_F(Profile, TheDeckIsReportedOnlyAfterTheBackEndHasRecordedTheMatch) {
  // No connection exists yet, so this match adds a matchFinished but no deck.
  FinishMatch(MatchType::Ranked);
  const auto connection = Connection::InProcess(folder.Path());
  const auto settle = [&] {
    while (connection->backend.IsWaiting()) connection->Poll();
  };
  connection->backend.Send(
      request::LoginWithDeviceId{.deviceId = device->Id(), .createAccount = true});
  settle();
  // Both matches are reported before any answer is polled for, which puts the deck after the third
  // matchFinished.
  FinishMatch(MatchType::Tutorial);
  FinishMatch(MatchType::Ranked);
  settle();

  EXPECT_THAT(EventsIn("engine"),
              ElementsAre("matchFinished", "matchFinished", "matchFinished", "deck"));
  EXPECT_THAT(EventsIn("engine", true).back(), testing::HasSubstr(R"("deck":"wolf;arrow;wolf;")"));
}

TEST_F(Profile, TheInboxListsWhatIsStillRunningForThePlayersLevel) {
  using namespace std::chrono_literals;
  Own(elf);
  const int level = player->GetHighestWarlordLevel();
  // Each notice began 48 hours ago, so only its end, its level and the inbox flag decide whether
  // it is listed.
  const auto notice = [](std::string id, TimeSpan endsIn, int minLevel, bool notInInbox = false) {
    return NewsPieceData{.messageId = std::move(id),
                         .startDate = CrappyDate::From(Clock::UtcNow() - 48h),
                         .endDate = CrappyDate::From(Clock::UtcNow() + endsIn),
                         .notInInbox = notInInbox,
                         .minLevel = minLevel};
  };
  auto& online = *(player->onlinePlayerData = std::make_shared<OnlinePlayerData>());
  // A minimum equal to the player's level is enough, one above it is not.
  online.News = {notice("ended", -2h, 0), notice("running", 2h, level),
                 notice("popup only", 2h, 0, true), notice("for veterans", 2h, level + 1)};
  online.BalanceNews = {{notice("rebalanced", 2h, 0)}, {notice("rebalanced long ago", -2h, 0)}};

  std::vector<std::string> listed;
  for (const NewsPieceData& piece : player->GetInboxNews()) listed.push_back(piece.messageId);
  EXPECT_THAT(listed, ElementsAre("running", "rebalanced"));
}

}  // namespace
}  // namespace sb
