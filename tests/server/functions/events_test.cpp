/*
 * Plays timed events, the arena, tournaments and a season through the server functions, and checks
 * what is refused, recorded and paid. A run starts with payEventEntrance; battle reports and prize
 * claims then move the stored record from stage to stage, and the closing functions hand out
 * rewards to be collected. The clock moves when a test advances it, which matters because a battle
 * reported too early does not count. Arena and tournament matches are also announced with
 * rankedGameStarted before they are reported.
 */
#include <gmock/gmock.h>

#include <set>

#include "protocol/records/account_calls.h"
#include "protocol/records/connection_result.h"
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "protocol/records/mines.h"
#include "protocol/records/rating_tiers.h"
#include "server/content/server_content.h"
#include "server/functions/events/event_schedule.h"
#include "server/functions/events/rewards.h"
#include "server/functions/matches.h"
#include "support/function_test.h"

namespace sb {
namespace {

using Rewards = std::vector<OnlineTournamentReward>;

// Gives each test a player with a knight warlord and gems enough for entrance fees. The helpers
// wrap the server calls, so a test reads as a list of entrances, battles and claims.
class BackendEvents : public FunctionTest {
 protected:
  BackendEvents() { player.Gems().Earn(10'000); }

  PlayerTimedEventData Enter(const std::string& id) {
    return Result<PlayerTimedEventData>("payEventEntrance", id);
  }
  // After a battle's length.
  EventMatchResult Report(const std::string& id, bool win) {
    clock.Advance(ShortestBattle());
    return Result<EventMatchResult>("onBattleEventStageFinished", BattleStageArgs{id, win, 9999});
  }
  // Announces the match first. Without a new announcement an arena report does not add a win, as
  // the arena run test shows.
  EventMatchResult Play(const std::string& id, bool win) {
    Result<bool>("rankedGameStarted", "");
    return Report(id, win);
  }
  // Reads what the server has stored, not what it last answered. An id that was never entered
  // gives a default record, because the map's index operator creates it.
  PlayerTimedEventData Record(const std::string& id) {
    return player.UserData().Get<std::map<std::string, PlayerTimedEventData>>("ActiveEvents")[id];
  }
  // Goes through the stages in order, since a later stage is refused while an earlier one is open.
  // A stage with prize data is claimed; one without is a battle, reported as won.
  void PlayOut(const TimedEventMainData& event) {
    Enter(event.uniqueId);
    for (int stage = 0; stage < Count(event.stageData); ++stage) {
      if (event.stageData[stage].prizeData) {
        Result<PrizeStageResult>("onEventStageCompleted", PrizeStageArgs{event.uniqueId, stage});
      } else {
        Report(event.uniqueId, true);
      }
    }
  }
  // High enough for every event.
  void Veteran() { player.CharacterWithId(character).data.Set("XP", kVeteranXp); }
  // The tournament test expects this same number back, which shows that its matches leave the XP
  // alone.
  static constexpr int kVeteranXp = 100'000;

  // Checks just that the call is accepted. Collecting a reward twice is accepted too, so what was
  // paid has to be read from the balance.
  void Collect(const OnlineTournamentReward& reward) {
    EXPECT_FALSE(Refuses("collectTournamentReward", reward));
  }

  // Member initialisers run after the base class is ready and before the constructor's body, so
  // the client can already be used here. Owning a knight closes the event meant for players
  // without one.
  const std::string character =
      Result<std::string>("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"});
};

TEST_F(BackendEvents, EveryDungeonCanBePlayedOutAndNamesOnlyWhatExists) {
  Veteran();
  for (const ScheduledEvent& scheduled : EventSchedule()) {
    const TimedEventMainData& event = scheduled.event;
    // These two kinds are played match by match and have tests of their own below.
    if (event.eventType == TimedEventType::Tournament ||
        event.eventType == TimedEventType::ClosedDeck)
      continue;
    SCOPED_TRACE(event.uniqueId);
    if (event.mustNotOwnArmy == CardArmy::Knight) {
      EXPECT_TRUE(Refuses("payEventEntrance", event.uniqueId)) << "a knight is owned";
      continue;
    }
    for (const TimedEventStageData& stage : event.stageData) {
      if (!stage.prizeData) {
        // The stage's enemyDeckID is matched against deckName, not against deckId.
        EXPECT_THAT(ServerContent::Shipped().decks,
                    testing::Contains(testing::Field(&DeckFacts::deckName, stage.enemyDeckID)));
      } else if (stage.prizeData->prizeType == EventPrizeType::MineUnlock) {
        EXPECT_TRUE(AuthoredMines().Find(stage.prizeData->catalogItem));
      }
    }
    // An event may be closed this week, so it is tried up to three times with a week's wait after
    // each refusal. Nothing is tried after the third wait; the entrance in PlayOut then decides.
    for (int week = 0; week < 3 && Refuses("payEventEntrance", event.uniqueId); ++week)
      Wait(std::chrono::weeks(1));
    PlayOut(event);

    // A warlord's chest stays until the warlord has been fetched.
    if (event.eventType == TimedEventType::WarlordUnlock) {
      EXPECT_FALSE(Record(event.uniqueId).EventCompletedFlag);
      Result<std::string>(
          "grantNewWarlord",
          NewWarlordArgs{.WarlordId = event.stageData.back().prizeData->catalogItem});
      // Completion is checked after both steps, the grant and then a new connection.
      Result<ConnectionResult>("onPlayerConnected", PlayerConnectedArgs{});
    }
    EXPECT_TRUE(Record(event.uniqueId).EventCompletedFlag);
    EXPECT_EQ(Refuses("payEventEntrance", event.uniqueId), !event.canPlayMultipleTimesFlag);
  }
}

// Years on, the map still holds the campaigns, the arena, a tournament round and a weekly dungeon.
TEST_F(BackendEvents, TheEventsRollOnWithTheClock) {
  Veteran();
  std::set<int> rounds;
  // The waits add up, so the events are looked at on days 0, 400 and 4053.
  for (const auto later : {std::chrono::days(0), std::chrono::days(400), std::chrono::days(3653)}) {
    Wait(later);
    std::vector<std::string> live;
    std::vector<TimedEventType> kinds;
    for (const TimedEventMainData& event :
         Result<ConnectionResult>("onPlayerConnected", PlayerConnectedArgs{}).Events) {
      if (!IsWithinDates(event, Clock::UtcNow())) continue;
      live.push_back(event.uniqueId);
      kinds.push_back(event.eventType);
      if (event.eventType == TimedEventType::Tournament) rounds.insert(event.eventVersionLive);
    }
    SCOPED_TRACE(testing::PrintToString(live));
    EXPECT_THAT(live, testing::IsSupersetOf(
                          {"Campaign1", "Campaign3", "Campaign6", "ClosedDeck", "Tournament"}));
    EXPECT_THAT(kinds, testing::Contains(TimedEventType::Weekly));
    EXPECT_FALSE(Refuses("payEventEntrance", "ClosedDeck"));
  }
  // A set drops repeats, so a round that came back under an old version number would leave fewer
  // than three.
  EXPECT_EQ(rounds.size(), 3u);
}

TEST_F(BackendEvents, EveryRewardCanBeCollected) {
  const RewardTables& tables = AuthoredRewards();
  for (const auto& ladder :
       {tables.arenaByWins, tables.tournamentByVictories, tables.seasonByTier}) {
    for (const RewardStep& step : ladder) {
      // The reward is written straight into the pending list under a fresh id, so each step of
      // each ladder is tried without playing for it.
      const OnlineTournamentReward reward{.tournamentDataId = NewId(), .prizes = step.prizes};
      player.UserData().Set("PendingRewards", Rewards{reward});
      Collect(reward);
    }
  }
}

TEST_F(BackendEvents, StagesAndAttemptsBoundWhatIsPaid) {
  EXPECT_TRUE(Refuses("payEventEntrance", "Campaign2"));
  EXPECT_TRUE(Refuses("onBattleEventStageFinished", BattleStageArgs{"Campaign1", true}));
  Enter("Campaign1");
  const PrizeStageArgs chest{"Campaign1", 1};
  // The chest is stage 1 and stays shut until the battle at stage 0 is won.
  EXPECT_TRUE(Refuses("onEventStageCompleted", chest));
  EXPECT_EQ(Report("Campaign1", true).XP, 121);
  // Without this step the report would count as a repeat and get the previous answer again. With a
  // battle's length gone by it is a new report, refused because the run now stands at the chest.
  clock.Advance(ShortestBattle());
  EXPECT_TRUE(Refuses("onBattleEventStageFinished", BattleStageArgs{"Campaign1", true}));

  const int gems = player.Gems().Balance();
  const Json first = Result<Json>("onEventStageCompleted", chest);
  // A second claim gets the same answer but no second payment, as the balance shows.
  EXPECT_EQ(Result<Json>("onEventStageCompleted", chest), first);
  EXPECT_EQ(player.Gems().Balance(), gems + first["PrizeResult"].get<int>());

  // Three defeats count the attempts down 2, 1, 0, and the fourth report is refused.
  for (int left = 2; left >= 0; --left) EXPECT_EQ(Report("Campaign1", false).attempts, left);
  clock.Advance(ShortestBattle());
  EXPECT_TRUE(Refuses("onBattleEventStageFinished", BattleStageArgs{"Campaign1", false}));
  // Entering again keeps the progress: stages 0 and 1 are done, so the run goes on at 2.
  EXPECT_EQ(Enter("Campaign1").CurrentStage, 2);
}

// Where the events menu would refuse, and as often as battles can really be won.
TEST_F(BackendEvents, AnEventIsEnteredOnlyWhereTheMenuOffersIt) {
  // A new warlord lacks the XP. MineEvent1 and UnlockOrcs open below with nothing changed but
  // that.
  for (const char* locked : {"MineEvent1", "Crypt", "Tournament", "ClosedDeck", "UnlockOrcs"})
    EXPECT_TRUE(Refuses("payEventEntrance", locked)) << locked;
  Veteran();
  EXPECT_FALSE(Refuses("payEventEntrance", "MineEvent1"));
  EXPECT_FALSE(Refuses("payEventEntrance", "UnlockOrcs"));
  EXPECT_TRUE(Refuses("payEventEntrance", "UnlockKnight")) << "a knight is owned";
  EXPECT_TRUE(Refuses("payEventEntrance", "MineEvent2")) << "the first comes first";
}

TEST_F(BackendEvents, AStageIsWonOnceARunAndNoSoonerThanABattleLasts) {
  const BattleStageArgs won{.eventId = "Campaign1", .win = true};
  // Calls directly instead of through Report, which would move the clock before each call.
  const auto report = [&] { return client.Call("onBattleEventStageFinished", won); };
  EXPECT_TRUE(report().error) << "before the entrance";
  Enter("Campaign1");
  EXPECT_TRUE(report().error) << "at once";
  clock.Advance(ShortestBattle());
  const ServerFunctionResult first = report();
  ASSERT_FALSE(first.error);
  // Reports repeated in the same moment get the first answer back, and the run stays at stage 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(report().functionResult, first.functionResult);
  EXPECT_EQ(Record("Campaign1").CurrentStage, 1);

  Result<PrizeStageResult>("onEventStageCompleted", PrizeStageArgs{"Campaign1", 1});
  // Made at once after the chest, so it must not win stage 2. The same call succeeds below when a
  // battle's length has passed.
  report();
  EXPECT_EQ(Record("Campaign1").CurrentStage, 2) << "the next battle has only begun";
  clock.Advance(ShortestBattle());
  EXPECT_FALSE(report().error);
  EXPECT_EQ(Record("Campaign1").CurrentStage, 3);
}

TEST_F(BackendEvents, AnArenaRunIsFreeOnceADayAndPaysOnceWhatTheBackEndSays) {
  Veteran();
  EXPECT_EQ(Enter("ClosedDeck").AmountPaid, 0);
  EXPECT_TRUE(Refuses("updateEndClosedDeck", "ClosedDeck"));
  Play("ClosedDeck", true);
  // No match was announced for this report, so it adds no win: the run ends with a WinCount of 1.
  Report("ClosedDeck", true);
  for (int loss = 0; loss < 3; ++loss) Play("ClosedDeck", false);
  EXPECT_TRUE(Refuses("payEventEntrance", "ClosedDeck"));

  // Closing the run twice must not add to it: the second answer still shows one win, one run and
  // one reward.
  Result<OnlineUpdateClosedDeckResponse>("updateEndClosedDeck", "ClosedDeck");
  auto run = Result<OnlineUpdateClosedDeckResponse>("updateEndClosedDeck", "ClosedDeck");
  EXPECT_EQ(std::tuple(run.WinCount, run.ArenaRuns, Count(run.Rewards)), std::tuple(1, 1, 1));

  const int gems = player.Gems().Balance();
  // Puts 5000 into the client's copy of the reward and keeps the true amount in due. The balance
  // must grow by due, and once only, though the reward is collected twice.
  const int due = std::exchange(run.Rewards[0].prizes[0].prizeQuantity, 5000);
  Collect(run.Rewards[0]);
  Collect(run.Rewards[0]);
  EXPECT_EQ(player.Gems().Balance(), gems + due);
  // The free entrance of the day is used up, so this one costs something.
  EXPECT_GT(Enter("ClosedDeck").AmountPaid, 0);
}

TEST_F(BackendEvents, OnlyAnArenaDeckCanBeChosenAndOnlyBeforeTheFirstMatch) {
  const auto choose = [&](const char* deck) {
    return !Refuses("chooseClosedDeck", ClosedDeckChoice{deck});
  };
  EXPECT_FALSE(choose("Grandmother's Stew")) << "before the entrance";
  Veteran();
  Enter("ClosedDeck");
  EXPECT_FALSE(choose("Orc (AI)")) << "a practice deck";
  EXPECT_FALSE(choose("")) << "no deck";
  EXPECT_TRUE(choose("The Parlour"));
  EXPECT_TRUE(choose("Grandmother's Stew")) << "a second thought";
  EXPECT_THAT(player.UserData().Get<std::vector<std::string>>("currentClosedDeck"),
              testing::ElementsAre("Grandmother's Stew"));

  Play("ClosedDeck", true);
  EXPECT_FALSE(choose("The Parlour")) << "after the first match";
  // After the first match the deck already chosen may still be named again; it is a change of deck
  // that is refused.
  EXPECT_TRUE(choose("Grandmother's Stew"));
}

TEST_F(BackendEvents, ATournamentRanksTheBestRunAndPaysWhenItsRoundIsOver) {
  Veteran();
  EXPECT_TRUE(Refuses("payEventEntrance", "Tournament"));
  // The entrance was refused in spite of the XP, and is accepted once the account is registered.
  client.Register("Alda");
  const int version = Enter("Tournament").EventVersion;
  // Match 3 alone is lost, so eleven matches bring ten wins, nine of them within the first ten
  // matches. The total below is 10 and the best run 9, while the new run, with its one defeat,
  // stands at 0.
  for (int match = 0; match < 11; ++match) Play("Tournament", match != 3);
  Enter("Tournament");
  const EventMatchResult last = Play("Tournament", false);
  EXPECT_EQ(std::tuple(last.BestTournamentVictories, last.TournamentTotalVictories,
                       last.CurrentTournamentVictories, last.XP),
            std::tuple(9, 10, 0, kVeteranXp));
  // The statistic's name carries the version, so each round has a ranking of its own.
  EXPECT_EQ(player.Statistic("Tournament" + std::to_string(version)), 100'010);

  EXPECT_THAT(Result<Rewards>("updateEndTournament", "Tournament"), testing::IsEmpty());
  Wait(std::chrono::weeks(1));
  // Asked twice so that a repeat would show as a second pending reward. The one reward names the
  // round that was played, and position 0 is first place.
  Result<Rewards>("updateEndTournament", "Tournament");
  const auto pending = Result<Rewards>("updateEndTournament", "Tournament");
  ASSERT_EQ(Count(pending), 1);
  EXPECT_EQ(std::tuple(pending[0].position, pending[0].eventVersion), std::tuple(0, version));
}

// A tournament's match is reported as rated and then at its event; an arena's only at its event.
TEST_F(BackendEvents, AnArenaMatchIsNotAlsoARatedOne) {
  Veteran();
  Enter("ClosedDeck");
  const RankedMatchArgs won{.hasWon = 1, .characterId = character};
  Result<bool>("rankedGameStarted", "");
  clock.Advance(ShortestBattle());
  // One announced match can be reported once. Here the rated report uses it up, so the arena's is
  // refused; below it is the other way round.
  Result<OnlineRankedMatchResult>("onRankedMatchOver", won);
  EXPECT_TRUE(Refuses("onBattleEventStageFinished", BattleStageArgs{"ClosedDeck", true}));

  Play("ClosedDeck", true);
  EXPECT_TRUE(Refuses("onRankedMatchOver", won));
  // Of the two matches, only the one reported at the event moved the run on.
  EXPECT_EQ(Record("ClosedDeck").CurrentStage, 1);
}

TEST_F(BackendEvents, ASeasonPaysOnceAndLegendsStartAgainFromTheThreshold) {
  const int legendElo = AuthoredRatingTiers().legendElo;
  // 300 above the threshold. When the season closes, the rating falls back to legendElo and the
  // 300 are returned as LegendPoints.
  SetRating(player, legendElo + 300);
  Result<bool>("rankedGameStarted", "");
  clock.Advance(ShortestBattle());
  Result<OnlineRankedMatchResult>("onRankedMatchOver",
                                  RankedMatchArgs{.hasWon = 0.5f, .characterId = character});
  // Nothing is paid while the season is still running; the 70 days below take the clock past its
  // end.
  EXPECT_THAT(Result<OnlineUpdateEndSeasonResponse>("updateEndSeason").Rewards, testing::IsEmpty());

  Wait(std::chrono::days(70));
  Result<OnlineUpdateEndSeasonResponse>("updateEndSeason");
  // The second call must still show a single reward, so closing a season again does not pay again.
  const auto results = Result<OnlineUpdateEndSeasonResponse>("updateEndSeason");
  EXPECT_EQ(std::tuple(Count(results.Rewards), results.NewRating, results.LegendPoints),
            std::tuple(1, legendElo, 300));
}

}  // namespace
}  // namespace sb
