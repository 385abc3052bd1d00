// What the main menu pays for between battles: mines, quests, achievements, contests and adverts.
#include <gmock/gmock.h>

#include "battle/battle_manager.h"
#include "battle/match_type.h"
#include "device/device.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/buttons.h"
#include "meta/leaderboards/leaderboards_popup.h"
#include "meta/mines/online_mine_data.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"
#include "protocol/records/account_data.h"
#include "protocol/records/event_calls.h"
#include "server/functions/matches.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/reach.h"
#include "support/screen_reader.h"
#include "support/test_client.h"
#include "support/test_server.h"

namespace sb {
namespace {

using namespace std::chrono_literals;

// Asked for anew at each use, so that code after a restart does not work on a reference taken
// before it.
PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }

// The game talks to a test server through a connection whose faults the tests can plan. A test
// usually changes the account on the server, restarts the game or reloads the menu so that it
// takes the change in, and then compares what the screen, the profile and the server say.
class Progress : public testing::Test {
 protected:
  // The members at the end of the class are built before this body runs, so the server is already
  // there when the game signs in.
  Progress() { EnterMainMenu(game); }

  Player Account() const { return server.PlayerWithId(Profile().backendPlayerId); }

  // The back end's balance, which the profile and the counter must agree with.
  int Gems() {
    // The wait gives the profile and the counter on screen time to catch up before both are
    // compared with the server's balance.
    game.Run(1.5);
    const int balance = Account().Gems().Balance();
    EXPECT_EQ(Profile().playerGems, balance);
    EXPECT_TRUE(game.IsOn(Label(std::to_string(balance))));
    return balance;
  }

  // The pause lets popups and quick answers settle. A test that must act before an answer arrives
  // calls the game's own Tap instead.
  void Tap(const Target& target) {
    game.Tap(target);
    game.Run(0.7);
  }

  // The cast is to a reference, so a target that is found but is not a Text throws instead of
  // giving an empty string.
  std::string TextOf(const Target& target) const {
    return dynamic_cast<Text&>(*game.Find(target)).GetText();
  }

  // The clock moves while the game is closed, so the whole absence has passed by the time it
  // starts again.
  void ComeBackAfter(TimeSpan absence) {
    game.Quit();
    game.clock.Advance(absence);
    game.Start();
    WaitForMainMenu(game);
  }

  // As after a battle.
  void ReturnToMenu() {
    // The game keeps running here, unlike in ComeBackAfter, so values that a test has set in the
    // profile are still there when the menu loads.
    game.LoadScene("GameMenu");
    WaitForMainMenu(game);
  }

  // Starts an operation that answers through a callback and runs the game until the answer comes.
  // A failed assertion returns from this helper alone; the test that called it is marked as failed
  // but goes on.
  void Await(const std::function<void(Completion)>& operation) {
    const Reach::Shortcut byTheTest;
    std::optional<bool> succeeded;
    operation([&](bool ok, const BackendError&) { succeeded = ok; });
    game.WaitUntil("the back end", [&] { return succeeded.has_value(); });
    ASSERT_TRUE(*succeeded);
  }

  // Without the battle, though after its length.
  void WinMatch(MatchType type) {
    // The two plain callbacks for success and failure are turned into the single completion that
    // Await expects.
    Await([&](Completion done) {
      Profile().NotifyRankedGameStarted(
          "", type, [=] { done(true, {}); }, [=] { done(false, {}); });
    });
    // The result is sent after the shortest length of a battle has passed on the clock, and after
    // the start has been answered, as it would be in a real match.
    game.clock.Advance(ShortestBattle());
    Await([&](Completion done) {
      Profile().SaveMatchResult(type, 1, "", [=](bool ok, auto&&...) { done(ok, {}); });
    });
  }

  // Whatever has been queued, such as a promotion, is not what these journeys are about.
  void DismissNotices() {
    // The queue is emptied first, so that closing the notice on screen does not bring up the next
    // one. Back is pressed only if a notice is open; otherwise the menu itself would receive the
    // key.
    Profile().notificationQueue.clear();
    game.Run(0.7);
    if (!game.Find<GameMenuManager>("GameMenuManager")->currentNotification) return;
    game.PressKey(Key::Back);
    game.Run(0.7);
  }

  // Scores fall by one from the best: a count of 3 and a best score of 2 give 2, 1 and 0. The
  // numbering of names runs on across calls, so a second group never repeats a name of the first.
  void AddRivals(const std::string& statistic, int count, int bestScore) {
    for (int i = 0; i < count; ++i) {
      // Rivals connect without the fault plan, so their requests neither use up a planned fault
      // nor appear in the counts that Requests gives.
      TestClient rival(server.Connect());
      const std::string name = fmt::format("Rival{}", ++rivals);
      server.PlayerWithId(rival.SignIn("device of " + name)).SetStatistic(statistic, bestScore - i);
      rival.Ask(request::SetDisplayName{name});
    }
  }

  int Requests(const char* name) const { return std::ranges::count(faults->requests, name); }

  // The server and the faults stand before the game because its connect function uses both.
  // Members are destroyed in reverse order, so the game goes first.
  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  GameRig game{{.connect = [this](const auto&) { return server.Connect(faults); }}};
  int rivals = 0;
};

class Mines : public Progress {
 protected:
  // The mines are added on the server, behind the game's back; the restart is what makes the
  // profile learn of them.
  void Own(std::initializer_list<const char*> mines) {
    for (const char* id : mines)
      Account().Items().AddInstance({.ItemClass = kMineItemClass, .ItemId = id});
    ComeBackAfter(1s);
  }
};

TEST_F(Mines, OneIsDugAcrossARestartAndCollected) {
  Tap("Quests");
  EXPECT_TRUE(game.Shows(Translate("MainMenu/Quests/MineIntroText")));
  EXPECT_FALSE(game.IsOn("Miner"));
  // Places in the panel go by position, not by id. With two mines owned, places 1 and 2 are filled
  // although the ids are Mine1 and Mine4, and place 3 has nothing to dig.
  Own({"Mine4", "Mine1"});
  const int before = Gems();

  Tap("Quests");
  Tap("QuestPopup/Mine3");
  EXPECT_FALSE(game.IsOn("Dig"));
  Tap("QuestPopup/Mine2");
  // The planned fault hits one request, so the first tap fails and the second succeeds. The button
  // must therefore survive the failure.
  faults->Next("digMine", Fault::Fail);
  Tap("Dig");
  Tap("Dig");
  // Fewer than ten seconds have gone from a 24-hour dig, so the seconds still begin with a 5.
  EXPECT_THAT(TextOf("Foreman/Timer"), testing::HasSubstr(" : 23:59:5"));
  // While one mine is being dug, the other offers no digging.
  Tap("QuestPopup/Mine1");
  EXPECT_FALSE(game.IsOn("Dig"));

  // Twenty seconds are left to run with the panel open, which shows that the collect button
  // appears by itself, without the popup being opened again.
  ComeBackAfter(24h - 20s);
  Tap("Quests");
  EXPECT_TRUE(game.IsOn("Mine2/Digging"));
  EXPECT_FALSE(game.IsOn("Foreman/Collect"));
  game.WaitFor("Foreman/Collect");
  Tap("Foreman/Collect");
  EXPECT_EQ(Gems(), before + 35);
  EXPECT_TRUE(game.IsOn("Foreman/Instructions"));
}

TEST_F(Mines, ARefusedOrLostCollectionPutsThePanelRight) {
  Own({"Mine1"});
  const int before = Gems();
  Tap("Quests");
  Tap("QuestPopup/Mine1");
  Tap("Dig");
  // Only the device's copy of the start is moved back. The device offers the collection, the
  // server still counts from the true start and refuses, and the panel returns to the real time
  // left, just under half an hour.
  Profile().currentMine->startTime = Clock::UtcNow() - 1h;
  Tap("Foreman/Collect");
  EXPECT_THAT(TextOf("Foreman/Timer"), testing::HasSubstr(" : 00:29:"));

  ComeBackAfter(30min);
  Tap("Quests");
  // Here the server has paid and the device does not hear of it. The panel must still go back to
  // its instructions, with the 3 gems counted once.
  faults->Next("collectMineReward", Fault::LoseAnswer);
  Tap("Foreman/Collect");
  game.WaitFor("Foreman/Instructions");
  EXPECT_EQ(Gems(), before + 3);
}

TEST_F(Progress, AQuestMovesOnAndIsFinishedAndPaidOnce) {
  // One practice match moves all three quests: it finishes the first and brings the others to 1 of
  // 3 and 1 of 2.
  Account().UserData().Set("activeQuests",
                           std::vector<OnlineActiveQuest>{
                               {"FirstPractice", 0, 0, true}, {"PlayPractice3"}, {"WinPractice2"}});
  ComeBackAfter(1s);
  const int before = Gems();

  Profile().SaveMatchResult(MatchType::PracticeOffline, 1, "", [](auto&&...) {});
  ReturnToMenu();
  EXPECT_EQ(TextOf("FinishedQuestPopup/Quest"), Translate("Quest_Description/FirstPractice"));
  EXPECT_TRUE(game.IsOn(Label("1 / 3")) && game.IsOn(Label("1 / 2")));
  EXPECT_FALSE(game.IsOn("QuestStrip/Quest3"));
  Tap("FinishedQuestPopup/Ok");
  EXPECT_EQ(Gems(), before + 20);
  game.WaitUntil(
      "the strip to go", [&] { return !game.IsOn("QuestStrip/Quest1"); }, 2);

  // A second visit to the menu must neither announce the finished quest again nor pay another 20
  // gems.
  ReturnToMenu();
  EXPECT_FALSE(game.IsOn("FinishedQuestPopup") || game.IsOn("QuestStrip/Quest1"));
  EXPECT_EQ(Gems(), before + 20);

  // A counter that has fallen below the quest's starting value would give negative progress; the
  // popup must show 0 of 3 instead.
  Profile().practiceMatchesPlayed = -2;
  Tap("Quests");
  game.Run(1);
  EXPECT_TRUE(game.IsOn(Label("0 / 3")));
}

// The deck's quest measures the flag that an edited deck sets.
class DeckQuest : public Progress {
 protected:
  // Runs after the base class has entered the menu, so it clears the quests given there. The
  // ledger's count of 2 makes the deck's quest the next of those that are given once.
  DeckQuest() {
    Account().UserData().Set("activeQuests", std::vector<OnlineActiveQuest>{});
    Account().PrivateData().Set("QuestLedger",
                                Json{{"oneOffsGiven", 2}});  // The deck's quest next.
  }

  // Gives null when the quest is not held. The pointer leads into the profile's list, so it must
  // be read before anything changes that list, such as another return to the menu.
  static const ActiveQuest* Held(std::string_view id) {
    const auto found = std::ranges::find_if(Profile().activeQuests, [&](const ActiveQuest& quest) {
      return quest.questScript->uniqueId == id;
    });
    return found == Profile().activeQuests.end() ? nullptr : &*found;
  }
};

TEST_F(DeckQuest, ItCountsFromTheFlagAsItStandsWhenItIsGiven) {
  // Both rounds use one account, so each first sets the quests and the ledger back. Without that,
  // the second round would start at the quest after the deck's.
  for (const bool editedBefore : {false, true}) {
    SCOPED_TRACE(editedBefore ? "a deck edited on this device before" : "no deck edited yet");
    Account().UserData().Set("activeQuests", std::vector<OnlineActiveQuest>{});
    Account().PrivateData().Set("QuestLedger", Json{{"oneOffsGiven", 2}});
    Profile().deckEditedFlag = editedBefore;  // And not yet told to the back end.
    ReturnToMenu();
    const ActiveQuest* quest = Held("FirstDeckChange");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->initialRawValue, editedBefore ? 1 : 0);
    EXPECT_EQ(quest->lastRawValueShown, quest->initialRawValue);
    DismissNotices();

    const int gems = Gems();
    Profile().deckEditedFlag = true;
    ReturnToMenu();
    DismissNotices();
    // Without an earlier edit the flag goes from 0 to 1, and the quest pays 20. With one it starts
    // at 1 and stays there, so it leaves without paying.
    EXPECT_EQ(Gems(), gems + (editedBefore ? 0 : 20));
    EXPECT_FALSE(Held("FirstDeckChange")) << "a quest that cannot grow makes way";
    EXPECT_TRUE(Held("FirstEvent")) << "the next quest given once";
  }
}

TEST_F(DeckQuest, AnAccountThatHasEditedADeckIsNotGivenIt) {
  // The back end itself knows of the edit here, unlike in the test above, so it passes over the
  // deck's quest and gives the next one.
  Account().UserData().Set("TipsData", TipsData{.deckEditedFlag = true});
  Profile().deckEditedFlag = true;
  ReturnToMenu();
  EXPECT_FALSE(Held("FirstDeckChange"));
  EXPECT_TRUE(Held("FirstEvent"));
}

TEST_F(Progress, OneQuestADayCanBeReplaced) {
  Tap("Quests");
  // A quest that is given once cannot be replaced, so the first place has no button for it and the
  // test works on the second.
  ASSERT_TRUE(Profile().activeQuests.at(0).isUnique);
  EXPECT_FALSE(game.IsOn("QuestPopup/Quest1/Replace") || game.IsOn("QuestPopup/Quest3"));
  // The place that holds no quest shows no empty frame either.
  EXPECT_EQ(NodesAt("QuestPopup/QuestManager/Well").size(), Profile().activeQuests.size());
  const std::string first = TextOf("QuestPopup/Quest2/Description");

  // Backing out of the question, and then a request that fails, must both leave the old quest in
  // place and the day's replacement unused.
  Tap("Quest2/Replace");
  game.PressKey(Key::Back);
  Tap("Quest2/Replace");
  faults->Next("cancelQuest", Fault::Fail);
  Tap("ReplaceQuestPopup/Ok");
  EXPECT_EQ(TextOf("QuestPopup/Quest2/Description"), first);

  Tap("Quest2/Replace");
  Tap("ReplaceQuestPopup/Ok");
  const std::string second = TextOf("QuestPopup/Quest2/Description");
  EXPECT_NE(second, first);
  EXPECT_FALSE(game.IsOn("Replace"));

  // After 23 hours the replacement is still spent; one hour more makes the full day, and the
  // button returns.
  ComeBackAfter(23h);
  Tap("Quests");
  EXPECT_TRUE(game.Shows(second));
  EXPECT_FALSE(game.IsOn("Replace"));
  ComeBackAfter(1h);
  Tap("Quests");
  EXPECT_TRUE(game.IsOn("Replace"));
}

TEST_F(Progress, AnAchievementIsClaimedStepByStep) {
  Tap("Achievements");
  Tap("AchievementsPopup/Register/Go");
  game.WaitFor("ChooseNamePopup");
  // The account is registered straight through the profile; the part of interest is that the first
  // step of the achievement can then be claimed.
  Await([](Completion done) {
    Profile().RegisterToBackend("Maud", "open sesame", "maud@example.org", done);
  });
  ComeBackAfter(1s);
  DismissNotices();
  const int before = Gems();

  Tap("Achievements");
  // The first claim fails and must leave the rank unearned but the button usable, so that the
  // second claim pays.
  faults->Next("claimAchievement", Fault::Fail);
  Tap("Register/Claim");
  EXPECT_FALSE(game.IsOn("Register/Rank1"));
  Tap("Register/Claim");
  EXPECT_TRUE(game.IsOn("Register/Rank1"));
  EXPECT_EQ(Gems(), before + 25);

  // The second step is opening the page for rating the game, and the third is watching an advert.
  // Each Go does the deed, and the prize is claimed afterwards in the popup.
  Tap("AchievementsPopup/Register/Go");
  EXPECT_EQ(Device::Current().desktop.lastOpenedUrl, Profile().storeRateUrl());
  Tap("Achievements");
  Tap("Register/Claim");
  Tap("AchievementsPopup/Register/Go");
  Tap("ShowAdPopup/Ok");
  WaitForMainMenu(game);

  Tap("Achievements");
  Tap("Register/Claim");
  // The three claims pay 25, 50 and 50, and the advert adds its own gems on top.
  EXPECT_EQ(Gems(), before + 25 + 50 + 50 + Profile().GetGemsPerAd());
  EXPECT_TRUE(game.IsOn("Register/Rank3") && game.Shows(Translate("Achievements/CompleteLabel")));
  EXPECT_FALSE(game.IsOn("Register/Claim") || game.IsOn("Register/Go") ||
               game.IsOn("Register/Prize"));
}

TEST_F(Progress, TheCampaignsAchievementLeadsToTheMap) {
  Tap("Achievements");
  Tap("AchievementsPopup/Campaign/Go");
  game.WaitForText(Translate("Event_Description/Campaign1/Title"), 3);
  EXPECT_TRUE(game.IsOn("EventsPopup"));
  EXPECT_FALSE(game.IsOn("AchievementsPopup"));
}

TEST_F(Progress, ASeasonEndsWithAPrizeAndBecomesTheLastSeason) {
  const SeasonData season = Profile().onlinePlayerData->SeasonData;
  // Five rivals from 2400 down to 2396 fill the board beside the player, whose own entry comes
  // from the match won next.
  AddRivals(season.StatisticName, 5, 2400);
  WinMatch(MatchType::RankedBot);
  DismissNotices();
  Tap("Achievements");
  Tap("Tabs/ThisSeason");
  EXPECT_TRUE(game.IsOn(Label("Rival5")) && game.IsOn("ThisSeasonPage/Player"));

  // Long enough for the season to end while the game is closed, so its prize is waiting at the
  // next start.
  ComeBackAfter(std::chrono::days(31));
  game.WaitFor("TournamentResultPopup");
  game.Run(0.7);
  EXPECT_THAT(TextOf("TournamentResultPopup/Rank"),
              testing::EndsWith(Translate("MainMenu/Leagues/Tier5")));
  const int goldBefore = Profile().playerGold;
  // The popup has to stay open after the failed request, or the second tap would have nothing to
  // hit.
  faults->Next("collectTournamentReward", Fault::Fail);
  Tap("TournamentResultPopup/Collect");
  Tap("TournamentResultPopup/Collect");
  EXPECT_GT(Profile().playerGold, goldBefore);
  EXPECT_EQ(Profile().playerGold, Account().Gold().Balance());

  ComeBackAfter(1s);
  EXPECT_FALSE(game.IsOn("TournamentResultPopup"));
  // The boards have moved on by one: this season's is empty, and the rivals are now found under
  // the last season.
  Tap("Achievements");
  Tap("Tabs/ThisSeason");
  EXPECT_TRUE(game.Shows(Translate("MainMenu/Leaderboards/Empty")));
  Tap("Tabs/LastSeason");
  EXPECT_TRUE(game.IsOn(Label("Rival1")));
}

// A season's board that answers with no one at all, as a board that fails, keeps the rows that it
// showed.
TEST_F(Progress, AnEmptySeasonBoardKeepsItsRows) {
  AddRivals(Profile().onlinePlayerData->SeasonData.StatisticName, 2, 2400);
  Tap("Achievements");
  Tap("Tabs/ThisSeason");
  EXPECT_TRUE(game.IsOn(Label("Rival1")));

  // The name is changed on the device alone, so the server finds no scores under it and answers
  // with an empty board. Leaving the tab and coming back makes the board ask again.
  Profile().onlinePlayerData->SeasonData.StatisticName = "A season that nobody has played";
  Tap("Tabs/LastSeason");
  Tap("Tabs/ThisSeason");
  game.Run(1);
  EXPECT_TRUE(game.IsOn(Label("Rival1")) && game.IsOn(Label("Rival2")));
  EXPECT_FALSE(game.Shows(Translate("MainMenu/Leaderboards/Empty")));
}

// The answer names the whole list of rewards still to collect, or says nothing of them.
TEST_F(Progress, TheSeasonsResultsReplaceThePendingRewardsOnlyWhenTheyNameThem) {
  // With the list in the answer, the earlier reward is replaced and none is left. With the list
  // cut out, the earlier one stays, so the size is 1.
  for (const bool named : {true, false}) {
    Profile().pendingTournamentRewards = {{.tournamentDataId = "earlier", .eventId = "Tournament"}};
    // Set to 0 so that the later match with the season's number proves that the answer was taken
    // in, in both rounds.
    Profile().lastSeasonLogin = Profile().lastSeasonPlayed = 0;
    if (!named)
      faults->Rewrite("updateEndSeason",
                      [](Json& data) { data["functionResult"].erase("Rewards"); });
    Profile().RefreshSeason(true);
    game.Run(1);
    EXPECT_EQ(Profile().lastSeasonLogin, Profile().onlinePlayerData->SeasonData.SeasonNumber);
    EXPECT_EQ(Profile().pendingTournamentRewards.size(), named ? 0u : 1u) << named;
  }
}

TEST_F(Progress, ATournamentShowsItsBoardAndPaysWhenItEnds) {
  Await([](Completion done) {
    Profile().RegisterToBackend("Maud", "open sesame", "maud@example.org", done);
  });
  Account().Characters().at(0).data.Set("XP", 50'000);
  Account().Gems().Earn(100);
  ComeBackAfter(1s);
  DismissNotices();
  const auto idOf = [](const DisplayedEvent& event) { return event.eventMainData->uniqueId; };
  // Copied out of the list, because its names are still needed after the match and the payments
  // that follow.
  const DisplayedEvent tournament =
      *std::ranges::find(Profile().availableEventsList, "Tournament", idOf);
  Profile().ClickEventSelect(tournament);
  Await([](Completion done) { Profile().PayEventEntrance(done); });
  WinMatch(MatchType::TournamentBot);
  Profile().ClearActiveEventFlags();
  // The rivals score from 50,020 down to 50,007, all above the player, who therefore ends in place
  // 15.
  AddRivals(tournament.eventMainData->eventStatName, 14, 50'020);
  DismissNotices();

  Tap("Events");
  Tap("EventsPopup/Leaderboard");
  EXPECT_TRUE(game.IsOn("Global/Player") && game.IsOn("Friends/Player") && game.IsOn("Top/Player"));
  EXPECT_FALSE(game.IsOn("LeaderboardsPopup/Spinner"));

  ComeBackAfter(std::chrono::days(7));
  game.WaitFor("TournamentResultPopup");
  game.Run(0.7);
  EXPECT_THAT(TextOf("TournamentResultPopup/Rank"), testing::EndsWith(" 15"));
  const int goldBefore = Profile().playerGold;
  // The answer is held back so that the second order to collect arrives while the first is still
  // on its way. The plain Tap is used because the helper's pause of 0.7 would outlast the delay.
  // One request and one payment of 40 gold must come of it.
  faults->answerDelay = 0.5;
  game.Tap("TournamentResultPopup/Collect");
  game.Find("TournamentResultPopup")->Send("CollectTournamentReward");
  game.Run(2);
  EXPECT_EQ(Requests("collectTournamentReward"), 1);
  EXPECT_EQ(Profile().playerGold, goldBefore + 40);
  EXPECT_FALSE(game.IsOn("TournamentResultPopup"));
}

TEST_F(Progress, ARankedMatchConcededToTheStandInShowsTheNewRating) {
  Tap("Ranked");
  game.WaitForScene("Battle");
  game.WaitFor("MulliganDone", 180);  // Nobody else is looking for a match.
  game.Tap("MulliganDone");
  // Belongs to the battle scene, so it must not be used after the return to the menu.
  BattleManager& battle = *Stage::Find<BattleManager>("BattleManager");
  game.WaitUntil("the match", [&] { return battle.duringBattleFlag; });
  EXPECT_EQ(battle.matchType, MatchType::RankedBot);
  game.PressKey(Key::Back);
  game.Tap("Concede");
  game.WaitUntil(
      "the result", [&] { return battle.GetUIState() == UIstateOptions::postBattle; }, 60);
  game.Run(10);
  EXPECT_TRUE(game.Shows("Defeat") && game.Shows("No rating is lost in this league"));
  EXPECT_TRUE(game.IsOn(Label(std::to_string(Profile().currentEloRating))));
  EXPECT_EQ(Profile().rankedMatchesPlayed, 1);
  game.Tap(Vec2(4, -4));  // Anywhere goes on.
  WaitForMainMenu(game);
}

TEST_F(Progress, EachKindOfResultNamesItsRank) {
  // The popup has room for four prizes, so the fifth, 777 gold, must not appear. The card in
  // fourth place comes once and shows no quantity.
  const std::vector<EventPrizeData> prizes{
      {.prizeType = EventPrizeType::Booster, .prizeQuantity = 3},
      {.prizeType = EventPrizeType::Gems, .prizeQuantity = 250},
      {.prizeType = EventPrizeType::Gold, .prizeQuantity = 100},
      {.prizeType = EventPrizeType::IndividualCard,
       .prizeQuantity = 1,
       .catalogItem = "neutral_free_captain"},
      {.prizeType = EventPrizeType::Gold, .prizeQuantity = 777}};
  // Tournament places count from 0, so 0 reads as 1, while the closed deck's number is shown as it
  // is. A league result with kNoRankedPlace names the league; one below that is still a place and
  // reads as 1000000. Version 0 of the league is the preseason.
  const struct {
    const char* eventId;
    int version, position;
    const char *title, *rank;
  } cases[] = {
      {kLeagueEventId, 0, kNoRankedPlace, "Preseason results", "Your league: Legend"},
      {kLeagueEventId, 4, kNoRankedPlace - 1, "Season 4 results", "legends: 1000000"},
      {kClosedDeckEventId, 0, 7, "Arena prizes", ": 7"},
      {"Tournament", 2, 0, "Tournament results", "Your place: 1"},
  };
  for (const auto& [eventId, version, position, title, rank] : cases) {
    Profile().AddIngameNotification(
        {IngameNotification::EType::TournamentReward,
         OnlineTournamentReward{
             .eventId = eventId, .prizes = prizes, .position = position, .eventVersion = version}});
    game.Run(0.7);
    EXPECT_TRUE(game.Shows(title)) << title;
    EXPECT_THAT(TextOf("TournamentResultPopup/Rank"), testing::EndsWith(rank));
    EXPECT_TRUE(game.IsOn("Prize4/Card") && game.IsOn("Prize1/Quantity"));
    EXPECT_FALSE(game.IsOn("Prize4/Quantity") || game.Shows("777"));
    game.PressKey(Key::Back);
    game.Run(0.7);
  }
}

TEST_F(Progress, ABoardNeverShowsAnothersRowsNorSpinsForEver) {
  AddRivals("Jousts", 3, 2);
  Account().SetStatistic("Jousts", 9);
  LeaderboardsPopup* boards = BuildLeaderboardsPopup(game.Root(), {});
  // The popup is switched off before each opening, so the same object is used again with whatever
  // rows and requests it still has.
  const auto open = [&](const char* statistic) {
    boards->SetActive(false);
    boards->leaderbordStatNameValue = statistic;
    boards->Start(boards->OpenPopup(0.3f));
    game.Run(0.7);
  };
  open("Jousts");
  EXPECT_TRUE(game.Shows("Rival2"));
  EXPECT_FALSE(game.Shows("Rival3")) << "A score of 0 is left out";

  const std::string page(request::GetLeaderboardPage::kName);
  // Each opening asks for three lists, so three faults are needed to make all of it fail. The rows
  // of the earlier statistic must be gone even though nothing replaces them.
  for (int list = 0; list < 3; ++list) faults->Next(page, Fault::Fail);
  open("Melees");
  EXPECT_FALSE(game.Shows("Rival2") || game.IsOn("LeaderboardsPopup/Spinner"));

  faults->requests.clear();
  faults->answerDelay = 3;
  // The second opening comes while the first one's answers are still out, and must not send its
  // three requests again.
  open("Jousts");
  open("Jousts");
  EXPECT_EQ(Requests(page.c_str()), 3);
  open("Melees");
  // Looked at after each frame, because a late answer for Jousts might put its rows on the Melees
  // board for just a moment.
  for (int frame = 0; frame < 240; ++frame, game.Step()) ASSERT_FALSE(game.Shows("Rival2"));
  EXPECT_FALSE(game.IsOn("LeaderboardsPopup/Spinner"));
}

// No page holds more entries than were asked for, so a longer one is refused and builds no rows.
TEST_F(Progress, ABoardLongerThanWasAskedForIsRefused) {
  AddRivals("Jousts", 3, 2);
  const std::string page(request::GetLeaderboardPage::kName);
  for (int list = 0; list < 3; ++list) {
    // One rewrite for each of the three lists, so that none of them can fill the popup with a
    // proper answer.
    faults->Rewrite(page, [](Json& entries) {
      for (int i = 0; i < 1000; ++i) {
        entries.push_back({{"playerId", fmt::format("stranger {}", i)},
                           {"displayName", "Stranger"},
                           {"position", i},
                           {"value", 1}});
      }
    });
  }
  LeaderboardsPopup* boards = BuildLeaderboardsPopup(game.Root(), {});
  boards->leaderbordStatNameValue = "Jousts";
  boards->Start(boards->OpenPopup(0.3f));
  game.Run(0.7);
  EXPECT_FALSE(game.Shows("Stranger") || game.Shows("Rival1"));
  EXPECT_TRUE(game.Shows(Translate("MainMenu/Leaderboards/Unavailable")));
  EXPECT_FALSE(game.IsOn("LeaderboardsPopup/Spinner"));
}

TEST_F(Progress, OnlyAFinishedAdvertPaysAndItsRewardSurvivesAFailure) {
  const int before = Gems();
  const auto startAdvert = [&] {
    Tap("AdsButton");
    Tap("ShowAdPopup/Ok");
    game.WaitForScene("VideoAd");
  };
  startAdvert();
  Tap("Skip");
  WaitForMainMenu(game);
  EXPECT_EQ(Gems(), before);

  // The advert has been watched to the end, but the request for its reward fails. The claim must
  // be kept and sent again when the menu next loads.
  faults->Next("grantAdReward", Fault::Fail);
  startAdvert();
  WaitForMainMenu(game);
  EXPECT_EQ(Gems(), before);
  ReturnToMenu();
  EXPECT_EQ(Gems(), before + Profile().GetGemsPerAd());

  ReturnToMenu();
  // Two requests are the failed one and its repetition; a further visit to the menu must not send
  // a third.
  EXPECT_EQ(Requests("grantAdReward"), 2);
  EXPECT_FALSE(game.IsOn("AdsButton")) << "The next one is offered after a match";
}

TEST_F(Progress, AnAdvertThatIsNotReadyLeadsBackToTheMenu) {
  // With no advert ready the scene has to find its own way back, without asking for a reward.
  Device::Current().adverts.Initialize("", false);
  game.LoadScene("VideoAd");
  WaitForMainMenu(game);
  EXPECT_EQ(Requests("grantAdReward"), 0);
}

}  // namespace
}  // namespace sb
