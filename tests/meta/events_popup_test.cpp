/*
 * Drives the events popup by taps and game time and checks what the map, the stage panel, the
 * stage track and the chest reveal then show. A test either plays through the popup or puts a
 * state straight into the profile, by ShowOnly or by writing to the selected event and its record.
 * Such a state appears only once the popup draws itself again, so a refresh, a selection or the
 * opening of the popup follows. Animations run in game time, and a test has to wait for them
 * before it goes on to the next state.
 */
#include "base/json.h"
#include "base/log.h"
#include "cards/faces/basic_card_script.h"
#include "cards/support_methods.h"
#include "engine/draw/sprite.h"
#include "engine/localization.h"
#include "menu/widgets/click_navigation.h"
#include "meta/events/event_button_slot.h"
#include "meta/events/event_sprites.h"
#include "meta/events/stage_tracker.h"
#include "meta/events/start_dungeon_button.h"
#include "meta/events_popup_fixture.h"

namespace sb {
namespace {

class EventsPopup : public EventsPopupFixture {
 protected:
  // Takes the first weekly event that is not the epic form of another one, which is what an empty
  // epicForId tells. The place on the map is found by the name of the enum value.
  void SelectWeeklyDungeon() {
    for (const DisplayedEvent& event : Profile().availableEventsList) {
      const TimedEventMainData& definition = *event.eventMainData;
      if (definition.eventType == TimedEventType::Weekly && definition.epicForId.empty())
        return Select(EnumName(definition.mapLocation));
    }
    game.Fail("No dungeon is on");
  }

  // The record is copied but the definition is shared, so later changes to the event still reach
  // the popup while changes to the caller's record do not.
  static void ShowOnly(std::shared_ptr<TimedEventMainData> event, PlayerTimedEventData record) {
    Profile().availableEventsList = {{std::make_shared<PlayerTimedEventData>(record), event}};
    Profile().timedEventsSynced = true;
  }

  // A slot a letter: empty, to come, current, won or lost.
  std::string Track() const {
    std::string track;
    // The active state is asked first, since only a slot in use has a mark that counts. A picture
    // that is none of the three known marks reads as a stage to come.
    for (const auto [kind, status] : Popup().stageTracker->stageSlots) {
      const Picture mark = status->GetPicture();
      track += !kind->IsActive()                           ? '_'
               : mark == EventSprites::stageCurrentSprite  ? '*'
               : mark == EventSprites::stageFinishedSprite ? 'W'
               : mark == EventSprites::stageFailedSprite   ? 'L'
                                                           : '.';
    }
    return track;
  }
};

TEST_F(EventsPopup, LocksEventsAheadAndHidesThoseFarAhead) {
  OpenEvents();
  Select("Rift");
  EXPECT_TRUE(game.IsOn("Map/Rift/Lock"));
  EXPECT_FALSE(game.IsOn("Map/Rift/New"));
  EXPECT_TRUE(game.Shows("Opens at level 6"));
  EXPECT_FALSE(game.IsOn("Event/Start"));

  // Rift is still the selected event, so this moves its level from 6 to 7. That one level is the
  // difference between a marker with a lock and no marker at all once the map is drawn again.
  Event().minWarlordLevel = 7;
  Select("Plains");
  EXPECT_FALSE(game.IsOn("Map/Rift"));
  EXPECT_FALSE(game.IsOn("Map/Plains/New"));
}

TEST_F(EventsPopup, TheStartButtonComesBackToLifeAfterAnEventThatWasTooDear) {
  SetLevel(8);
  SetGems(200);
  OpenEvents();
  SelectWeeklyDungeon();
  const std::string dungeon = Event().uniqueId;
  game.Tap("EpicMode");
  EXPECT_EQ(Event().epicForId, dungeon);
  // The 200 gems do not pay for the epic form, so its button goes dead. The same button must work
  // again for the plain dungeon.
  EXPECT_TRUE(Popup().gemStartButton->inactiveState());

  game.Tap("EpicMode");
  Enter();
  // The entrance took 150 of the 200 gems, which also proves that the tap on the start button had
  // an effect.
  EXPECT_EQ(Profile().playerGems, 50);
  // Three defeats end the run. The dungeon stays selected, but there is no battle left to play.
  for (int i = 0; i < 3; ++i) Play(false);
  EXPECT_EQ(Event().uniqueId, dungeon);
  EXPECT_FALSE(game.IsOn("Event/Play"));
}

TEST_F(EventsPopup, AnEventInItsLastMinuteLeavesTheMap) {
  SetLevel(4);
  OpenEvents();
  SelectWeeklyDungeon();
  const std::string place = "Map/" + EnumName(Event().mapLocation);
  // Without a campaign or an arena no event claims the selection.
  std::erase_if(Profile().availableTimedEvents, [](const auto& event) {
    return event->eventType == TimedEventType::Campaign ||
           event->eventType == TimedEventType::ClosedDeck;
  });
  Event().endDate = CrappyDate::From(Clock::UtcNow() + std::chrono::hours(1));
  // The distance is taken from the stored end date and not from the hour added above, so it holds
  // whatever the conversion to CrappyDate does to the time. The clock now stands 100 seconds
  // before the end.
  game.clock.Advance(Event().endDate.GetNormalDate() - Clock::UtcNow() - std::chrono::seconds(100));
  EXPECT_TRUE(game.IsOn(place));
  // After 61 seconds about 39 are left: the event has not ended, yet its marker goes because less
  // than a minute remains. The popup does this by itself, without a refresh from the test.
  game.Run(61);
  EXPECT_FALSE(game.IsOn(place));
  // With its event gone the selection falls back to the first in the list.
  EXPECT_EQ(Profile().currentlySelectedEventIndex, 0);
  EXPECT_TRUE(game.IsOn("Map/Orc"));
}

TEST_F(EventsPopup, AnEventEndingNowIsStillOfferedThoughTheMapLeavesItOut) {
  SetLevel(4);
  OpenEvents();
  SelectWeeklyDungeon();
  const std::string weekly = Event().uniqueId;
  const std::string place = "Map/" + EnumName(Event().mapLocation);
  std::erase_if(Profile().availableTimedEvents, [](const auto& event) {
    return event->eventType == TimedEventType::Campaign ||
           event->eventType == TimedEventType::ClosedDeck;
  });
  Record().AttemptsLeft = 1;  // So that the list selects it again.
  Event().endDate = CrappyDate::From(Clock::UtcNow() + std::chrono::hours(1));
  // Moves the clock exactly to the end, with nothing left over.
  game.clock.Advance(Event().endDate.GetNormalDate() - Clock::UtcNow());
  // Builds the list anew on every call and then searches it, so a call also changes what is
  // selected.
  const auto offered = [&] {
    Profile().RefreshTimedEvents();
    return std::ranges::any_of(Profile().availableEventsList, [&](const DisplayedEvent& event) {
      return event.eventMainData->uniqueId == weekly;
    });
  };
  ASSERT_TRUE(offered());
  EXPECT_EQ(Event().uniqueId, weekly);

  // The popup is stricter than the list: at zero time left it drops the marker and moves the
  // selection to another event, while the list above still held this one.
  Popup().RefreshDungeonMenu();
  EXPECT_FALSE(game.IsOn(place));
  // Event() goes through the selection, so there must be one before the next line.
  ASSERT_TRUE(Profile().currentlySelectedEvent());
  EXPECT_NE(Event().uniqueId, weekly);
  EXPECT_FALSE(game.IsOn("NoEvents"));

  // A full minute past the end the list lets go of the event too.
  game.clock.Advance(std::chrono::minutes(1));
  EXPECT_FALSE(offered());
}

// After a won battle the panel shows the stage just beaten. When the run has gone back to its
// first battle, that was the last stage, and it is shown as a boss.
TEST_F(EventsPopup, AfterAVictoryTheStageBeatenIsShown) {
  OpenEvents();
  using enum TimedEventStageType;
  // Here current is the stage the record stands at after the victory, counted from 0, and shown is
  // the one the panel should have. At 2 of 3 the stage beaten is 1. At 0 the run has started over,
  // so it is 2, and it looks like a boss whatever its type. A chest at the current stage comes
  // first: with a prize at 0 the panel shows stage 0 and the coffer.
  struct Case {
    std::vector<TimedEventStageType> stages;
    int current, shown;
    bool boss, chest;
  };
  // A copy, so that the new stages do not change the event that the profile loaded.
  const auto campaign = std::make_shared<TimedEventMainData>(Event());
  for (const Case& test : std::vector<Case>{{{NormalAI, NormalAI, BossAI}, 0, 2, true, false},
                                            {{NormalAI, NormalAI, NormalAI}, 0, 2, true, false},
                                            {{NormalAI, NormalAI, NormalPrize}, 0, 2, true, false},
                                            {{NormalPrize, NormalAI, NormalAI}, 0, 0, false, true},
                                            {{NormalAI, NormalAI, NormalAI}, 2, 1, false, false}}) {
    SCOPED_TRACE(fmt::format("at stage {} of {}", test.current, test.stages.size()));
    campaign->stageData.resize(test.stages.size());
    for (int i = 0; i < Count(test.stages); ++i) campaign->stageData[i].stageType = test.stages[i];
    PlayerTimedEventData record(*campaign);
    record.CurrentStage = test.current;
    record.AttemptsLeft = 2;
    ShowOnly(campaign, record);
    Profile().matchWonAnimPending = true;
    Popup().RefreshDungeonMenu();
    EXPECT_EQ(Popup().dungeonDifficultyText->GetText(),
              SupportMethods::GetLocalizedStageTitle(*campaign, test.shown));
    EXPECT_EQ(Popup().prizeCoffer->IsActive(), test.chest);
    // The coffer case has no enemy to compare, so its boss value is not looked at.
    if (!test.chest) {
      EXPECT_EQ(Popup().enemyBg->GetPicture(),
                test.boss ? Popup().enemyBgBossSprite : Popup().enemyBgNormalSprite);
    }
    // The next case must not begin while the victory animation of this one still runs.
    WaitForAnimation();
  }
}

TEST_F(EventsPopup, ALostMatchWithoutAnEventDoesNotLockIt) {
  Profile().availableTimedEvents.clear();
  Profile().timedEventsSynced = false;
  // There is a defeat to show but no event to show it on. The flag still has to be cleared, and
  // the popup must not stay blocked: the tap on Close below has to work.
  Profile().matchLostAnimPending = true;
  OpenEvents();
  EXPECT_TRUE(game.IsOn("NoEvents"));
  EXPECT_FALSE(Profile().matchLostAnimPending);
  game.Tap("EventsPopup/Close");
  game.Run(1);
  EXPECT_FALSE(Popup().IsActive());
}

TEST_F(EventsPopup, AnEntranceThatIsCutShortDoesNotSpillIntoAnotherEvent) {
  OpenEvents();
  game.Tap("Event/Start");
  // Only a fifth of a second, so the entrance is still under way when the map is tapped.
  game.Run(0.2);
  Select("Rift");
  // The tap on Rift had no effect: the selection stays put while an event is being entered.
  EXPECT_EQ(Event().uniqueId, "Campaign1");

  game.PressKey(Key::Back);
  game.Run(0.4);
  OpenEvents();
  Select("Rift");
  // Long enough for the rest of the entrance to have played, had it gone on after the popup was
  // closed. It would have shown the play button on Rift or left the description partly faded.
  game.Run(3);
  EXPECT_FALSE(game.IsOn("Event/Play"));
  EXPECT_EQ(Popup().dungeonDescText->Alpha(), 1);
}

TEST_F(EventsPopup, ThePlayButtonSurvivesARefusal) {
  OpenEvents();
  Enter();
  // While this flag is up the menu does not start the battle. The refused tap must not use up the
  // button, so the second tap, with the flag down, has to lead to the battle.
  Menu().animFlag = true;
  game.Tap("Event/Play");
  game.Run(1);
  Menu().animFlag = false;
  game.Tap("Event/Play");
  game.WaitForScene("Battle");
}

TEST_F(EventsPopup, TheStageTrackFollowsTheRun) {
  OpenEvents();
  struct Case {
    int stages, current;
    std::optional<std::vector<int>> lost;
    bool wonPending;
    std::string track;
  };
  // Stages count from 0 and the track has seven slots. Five stages fit, and the spare slots stay
  // empty at the end. With ten, an empty slot at an end stands for stages out of view: at stage 4
  // the slots in use are stages 3 to 7, with the lost 3 first, and at stage 9 they are 4 to 9,
  // with the lost 5 second. While a victory is still to be shown the track lags by one, so stage 2
  // is drawn as if it were stage 1.
  for (const Case& test : std::vector<Case>{{5, 2, {}, false, "WW*..__"},
                                            {5, 2, {}, true, "W*...__"},
                                            {10, 1, {}, false, "W*...._"},
                                            {10, 4, {{3}}, false, "_L*..._"},
                                            {10, 9, {{5}}, false, "_WLWWW*"},
                                            {1, 0, {}, false, "*______"}}) {
    Event().stageData.resize(test.stages);
    Record().CurrentStage = test.current;
    Record().StagesLost = test.lost;
    Popup().stageTracker->DisplayStageTracker(*Profile().currentlySelectedEvent(), test.wonPending);
    EXPECT_EQ(Track(), test.track);
  }
}

TEST_F(EventsPopup, ARandomCardIsTurnedOverAndCannotBeDismissedBefore) {
  const auto& events = Profile().availableTimedEvents;
  const auto campaign = *std::ranges::find(events, "Campaign3", &TimedEventMainData::uniqueId);
  PlayerTimedEventData atTheChest(*campaign);
  // The chest is the last stage of this campaign, so the run is put there directly.
  atTheChest.CurrentStage = Count(campaign->stageData) - 1;
  atTheChest.AttemptsLeft = 1;
  // The back end gets the same record as the profile, so that both agree that the run stands at
  // the chest.
  Account().UserData().Set("ActiveEvents",
                           std::map<std::string, PlayerTimedEventData>{{"Campaign3", atTheChest}});
  ShowOnly(campaign, atTheChest);
  OpenEvents();

  // OpenChest is not used here because it waits for the animation to end, and the tap that tries
  // to dismiss the reveal has to come before that.
  game.Tap("Event/Play");
  game.WaitFor("Reveal/Prize");
  CloseReveal();
  WaitForAnimation();
  // The early tap changed nothing: the reveal is still up, and the card has taken the place of the
  // prize.
  ASSERT_TRUE(game.IsOn("Reveal/Card"));
  EXPECT_FALSE(game.IsOn("Reveal/Prize"));
  EXPECT_EQ(Popup().displayIndividualCard->cardRarity(), 3);
}

TEST_F(EventsPopup, EveryStageOfEveryEventCanBeShownInEveryLanguage) {
  OpenEvents();
  std::vector<std::string> errors;
  // Gathers what is logged as an error from here on. Faults that leave no trace in the widgets
  // still fail the test at its end.
  const LogListener listener(LogLevel::Error,
                             [&](LogLevel, std::string_view line) { errors.emplace_back(line); });
  for (const Language& language : Localization::Languages()) {
    Localization::SetLanguage(language.code);
    for (const auto& event : Profile().availableTimedEvents) {
      event->timedDungeonFlag = false;
      // With no level required, no event is locked or hidden for the fixture's low warlords.
      event->minWarlordLevel = 0;
      // The first round is before the entrance.
      for (int stage = -1; stage < Count(event->stageData); ++stage) {
        SCOPED_TRACE(fmt::format("{} {} in {}", event->uniqueId, stage, language.name));
        PlayerTimedEventData record(*event);
        record.CurrentStage = std::max(stage, 0);
        // The comparison gives 0 attempts in the round before the entrance and 1 in the others.
        record.AttemptsLeft = stage >= 0;
        ShowOnly(event, record);
        Popup().RefreshDungeonMenu();
        for (const Text* text :
             {Popup().dungeonTitleText, Popup().dungeonDifficultyText, Popup().dungeonDescText}) {
          EXPECT_FALSE(text->GetText().empty());
          // Long translations are shrunk to fit, so the size that counts is the one after
          // shrinking. The text is printed to show which one came out too small.
          EXPECT_GE(text->FontSize() * text->ShrinkFactor(), 0.26f) << text->GetText();
        }
        // A chest shows either a picture of the prize or a single card, never both and never
        // neither.
        if (Popup().prizeCoffer->IsActive())
          EXPECT_NE(Popup().prizeImage->IsActive(), Popup().displayIndividualCard->IsActive());
      }
    }
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(EventsPopup, WritesTimesAndScores) {
  // Times are cut and not rounded, so 59.9 minutes are 59m. Hours go on through 1440, which is
  // still 24h and not 1d. 3000 minutes are a little over two days and give 2d. 2e6 would be 1388
  // days and stops at 999.
  for (const auto& [minutes, text] : std::map<double, std::string>{{59.9, "59m left"},
                                                                   {60, "1h left"},
                                                                   {1440, "24h left"},
                                                                   {3000, "2d left"},
                                                                   {2e6, "999d left"}}) {
    EXPECT_EQ(EventButtonSlot::intToStringTimeLeft(minutes), text);
  }
  EXPECT_EQ(MenuTimedEvents::FormatTournamentScore(30007), "2/10\n(7)");
}

}  // namespace
}  // namespace sb
