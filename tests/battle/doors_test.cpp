// The doors before and after a match.
#include <gmock/gmock.h>

#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/overlay/tip_prebattle.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/kit/buttons.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"
#include "meta/ranks/rank_up_popup.h"
#include "player/player_data_manager.h"
#include "protocol/records/timed_event.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// The overlay shows the deck's name as the opponent's, so a distinct name tells which deck is on
// offer.
PrebuiltDeck Named(std::string name) {
  PrebuiltDeck deck = PlainDeck();
  deck.deckName = std::move(name);
  return deck;
}

// The rig starts its first battle before the profile has these decks, so the constructor hands
// them over and opens the chooser again. Member order matters: the collections point to the decks
// declared above them, the references at the end lead into the rig, and the rig is destroyed
// before the decks that its profile points to.
class Doors : public testing::Test {
 protected:
  Doors() {
    profile.practiceDecks = &practice;
    profile.customCreationDecks = &created;
    OpenChooser();
  }
  // The index is static and would carry over into the next test; -1 stands for no deck from the
  // editor.
  ~Doors() override { GameStaticData::customDeckCreationDeckIndex = -1; }

  void OpenChooser() {
    rig.StartBattle({.start = BattleStart::ChooseOpponent, .playerDeck = Named("Mine")});
  }
  EnemyPrebattleScript& Overlay() const { return *rig.manager->enemyPrebattle; }
  std::string EnemyName() const { return Overlay().enemyFace.name->GetText(); }
  void MeetOpponent(std::string name, int rating = 0) const {
    // The assignment yields the manager's own record, so the name and rating set below reach the
    // battle and not a copy.
    DeckAndWarlordData& opponent = rig.manager->enemyRawBattleData = DeckAndWarlordData(first);
    opponent.deckName = std::move(name);
    opponent.eloRating = rating;
  }
  // The overlay runs the routine as its own, and the rig steps the game until it has ended.
  void Await(Routine routine) {
    const RoutineHandle running = Overlay().Start(std::move(routine));
    rig.WaitUntil("the end of the animation", [&] { return !running.IsRunning(); });
  }

  const PrebuiltDeck first = Named("First"), second = Named("Second"), edited = Named("Edited");
  const DeckCollection practice{.deckCollection = {&first, &second}};
  const DeckCollection created{.deckCollection = {&edited}};
  BattleRig rig{{.start = BattleStart::ChooseOpponent}};
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  const VarsGlobal& vars = rig.manager->globalVars;
};

TEST_F(Doors, TheChooserRunsFromTheComputersDecksThroughThePlayersToARandomOne) {
  EXPECT_FALSE(rig.IsOn("PreviousEnemy")) << "offline there is no random player to go back to";
  std::vector<std::string> offered{EnemyName()};
  while (rig.IsOn("NextEnemy")) {
    rig.Tap("NextEnemy");
    offered.push_back(EnemyName());
  }
  EXPECT_THAT(offered,
              testing::ElementsAre("First", "Second", "Edited", "Mine", "A random computer deck"));
  // Names found on the way back are put in front, so both lists read from first to last and can be
  // compared directly.
  std::vector<std::string> back{EnemyName()};
  while (rig.IsOn("PreviousEnemy")) {
    rig.Tap("PreviousEnemy");
    back.insert(back.begin(), EnemyName());
  }
  EXPECT_EQ(back, offered);

  rig.Tap("SelectEnemy");
  // Taking the last entry turns the random choice into a real computer deck, which may be a
  // practice or a created one but not the player's own.
  EXPECT_THAT(EnemyName(), testing::AnyOf("First", "Second", "Edited"));
  EXPECT_NE(rig.Hero(kEnemy), nullptr);
}

TEST_F(Doors, AChoiceIsFinal) {
  // Three steps lead from First over Second and Edited to Mine.
  for (int i = 0; i < 3; ++i) rig.Tap("NextEnemy");
  rig.Tap("SelectEnemy");
  // The handlers are called past the buttons, as a late tap might do. None may change the
  // opponent, leave the battle or place a second pair of warlords.
  for (const char* handler : {"PreviousEnemy", "SelectEnemy", "ClickExitPreBattle"})
    Overlay().node->Send(handler);

  rig.WaitUntil("the mulligan",
                [&] { return rig.manager->GetUIState() == UIstateOptions::mulligan; });
  EXPECT_EQ(EnemyName(), "Mine");
  EXPECT_EQ(Count(rig.manager->unitsInPlay), 2);
  EXPECT_FALSE(rig.IsOn("EnemyDoor"));
}

TEST_F(Doors, TheEditorsDeckIsOfferedFirstAndTheExitLeaves) {
  // Index 0 is the first of the created decks, which moves Edited ahead of the practice decks.
  GameStaticData::customDeckCreationDeckIndex = 0;
  OpenChooser();
  EXPECT_EQ(EnemyName(), "Edited");

  GameStaticData::customDeckCreationDeckIndex = -1;
  rig.Tap("ExitPrebattle");
  rig.WaitForScene("GameMenu");
}

TEST_F(Doors, TheSearchShowsTipsUntilTheOpponentIsRevealed) {
  Overlay().SetupRankedBattle();
  const Text& tip = *Overlay().tipPrebattle->tipText;
  // A tap this early brings no tip. The first one appears by itself between 1 and 2.5 seconds into
  // the search, and from then on a tap changes it.
  rig.Tap("Tips");
  rig.Run(1);
  EXPECT_EQ(tip.GetText(), "");
  rig.Run(1.5);
  const std::string firstTip = tip.GetText();
  EXPECT_NE(firstTip, "");
  rig.Tap("Tips");
  rig.Run(1);
  EXPECT_NE(tip.GetText(), firstTip);

  MeetOpponent("Rival", 1300);
  Await(Overlay().RankedOpponentFound());
  EXPECT_TRUE(rig.Shows("Rival"));
  // The opponent's rank is shown by its icon, while the rating itself stays hidden.
  EXPECT_EQ(Overlay().enemyFace.rank->rankIcon->GetPicture(), profile.GetRankSprite(1300));
  EXPECT_FALSE(rig.Shows("1300"));
  EXPECT_FALSE(rig.IsOn("Tips"));
  EXPECT_FALSE(rig.IsOn("ExitPrebattle"));
}

TEST_F(Doors, AnOpponentFoundAtOnceLeavesThePendulumAtRestAndNoTip) {
  Overlay().SetupRankedBattle();
  MeetOpponent("First");
  Await(Overlay().RankedOpponentFound());
  // Three seconds are longer than a search takes to show its first tip, so a tip timer left
  // running would be noticed.
  rig.Run(3);
  // The remainder lies between -180 and 180, so a full turn, or 359.995 degrees, also counts as
  // rest.
  EXPECT_NEAR(std::remainder(Overlay().pendulum->Rotation(), 360), 0, 0.01);
  EXPECT_EQ(Overlay().tipPrebattle->tipText->GetText(), "");
}

TEST_F(Doors, AResultInTheMiddleOfTheSearchStopsThePendulum) {
  Overlay().SetupRankedBattle();
  rig.Run(2);
  MeetOpponent("First");
  Overlay().PostbattleSetup(0, false, true, true);

  // The comparison is exact, since a stopped pendulum must not move at all.
  const float angle = Overlay().pendulum->Rotation();
  rig.Run(0.3);
  EXPECT_EQ(Overlay().pendulum->Rotation(), angle);
  EXPECT_FALSE(rig.IsOn("Tips"));
  EXPECT_EQ(EnemyName(), "First");
}

// A friend's warlord stays hidden until the friend is found. In the dungeon the opponent is known
// from the start, so the warlord stands there at once and there is no exit. The tutorial hides the
// player's own warlord until its start animation has run.
TEST_F(Doors, AFriendIsAwaitedWithAWayOutAndAGivenOpponentHasNone) {
  MeetOpponent("Second");
  Overlay().SetupCasualBattle();
  EXPECT_TRUE(rig.CanTap("ExitPrebattle"));
  EXPECT_FALSE(rig.IsOn("EnemyDoor/Warlord"));
  Await(Overlay().RankedOpponentFound());
  EXPECT_TRUE(rig.Shows("Second"));

  Overlay().SetupDungeonBattle();
  EXPECT_TRUE(rig.IsOn("EnemyDoor/Warlord"));
  EXPECT_FALSE(rig.IsOn("ExitPrebattle"));

  Overlay().SetupTutorialBattle();
  EXPECT_FALSE(rig.IsOn("PlayerDoor/Warlord"));
  Await(Overlay().StartTutorialBattle());
  EXPECT_TRUE(rig.IsOn("PlayerDoor/Warlord"));
  EXPECT_TRUE(rig.Shows("Second"));
}

TEST_F(Doors, AnEventsOpponentStandsReady) {
  const PrebuiltDeck& deck = *GameContent::Get().FindDeck("event_01");
  MatchContext::playMode = PlayModes::Dungeon;
  // The context must be complete before the scene loads, because the battle reads its opponent
  // from there.
  MatchContext::eventStageData =
      std::make_shared<TimedEventStageData>(TimedEventStageData{.enemyDeckID = deck.deckName});
  rig.LoadScene("Battle");
  // Loading the scene directly builds a new manager, so the rig's pointer has to be set again
  // before it is used.
  rig.manager = Stage::Find<BattleManager>("BattleManager");
  rig.Step(2);

  EXPECT_TRUE(rig.Shows(deck.deckHero->GetLocalizedCardName()));
  for (const char* absent : {"ExitPrebattle", "Chooser", "Search"})
    EXPECT_FALSE(rig.IsOn(absent)) << absent;
  rig.WaitUntil("open doors", [&] { return !rig.IsOn("EnemyDoor"); });
}

TEST_F(Doors, EachSideIsMarkedWithItsResult) {
  for (const bool playerFalls : {true, false}) {
    rig.StartBattle({});
    rig.manager->DeadHero(playerFalls, BattleResult::Forfeit);
    ASSERT_TRUE(rig.RunToResult(60));

    // Equality marks what appears when the player falls, and the inequalities below mark what must
    // then be absent and otherwise present.
    EXPECT_EQ(rig.IsOn("PlayerDoor/Defeat"), playerFalls);
    EXPECT_EQ(rig.IsOn("DefeatStamp"), playerFalls);
    EXPECT_EQ(rig.IsOn("EnemyDoor/Victory"), playerFalls);
    EXPECT_NE(rig.IsOn("PlayerDoor/Victory"), playerFalls);
    EXPECT_NE(rig.IsOn("Glory"), playerFalls);
    rig.Tap(Vec2(0, -3));
    rig.WaitForScene("GameMenu");
  }
}

// No change is written as a dash, and it counts as sheltered at 100 but not at 900. The opponent's
// rating of -5 is shown as 0, and the reward of 7 appears after a win alone.
TEST_F(Doors, TheRatingShowsItsChange) {
  const struct {
    int rating;
    int earned;
    const char* change;
    bool sheltered;
  } cases[] = {
      {410, 16, "+16", false}, {900, -12, "-12", false}, {900, 0, "-", false}, {100, 0, "-", true}};

  for (const auto& [rating, earned, change, sheltered] : cases) {
    SCOPED_TRACE(rating + earned);
    profile.currentEloRating = rating;
    Overlay().ShowRatingChange(
        {.NewRating = rating, .EarnedRating = earned, .NewOpponentRating = -5, .Reward = 7},
        earned > 0);
    rig.Run(1);

    EXPECT_EQ(Overlay().playerPreBattleRatingDif->GetText(), change);
    EXPECT_EQ(Overlay().playerFace.rank->rankIcon->GetPicture(), profile.GetRankSprite(rating));
    EXPECT_EQ(Overlay().enemyFace.rank->rankText->GetText(), "0");
    EXPECT_EQ(rig.Shows("+7"), earned > 0);
    EXPECT_EQ(rig.IsOn("CantLoseRank"), sheltered);
  }
}

// Each case gives the experience before, the amount earned and the total the bar should end on.
// With the boost, 9 is split into two halves of 4, so level2 - 2 becomes level2 + 6 and not level2
// + 7. At the top level the total stays where it was.
TEST_F(Doors, ExperienceFillsTheBarAcrossLevels) {
  const int level2 = vars.GetHeroXP(2), level3 = vars.GetHeroXP(3),
            top = vars.GetHeroXP(vars.maxHeroLevel);
  const struct {
    const char* why;
    int start;
    int earned;
    bool boost;
    int shownXP;
  } cases[] = {{"within a level", 2, 5, false, 7},
               {"onto a boundary", 0, level2, false, level2},
               {"over two levels", 1, level3 + 3, false, level3 + 4},
               {"two halves, rounded down", level2 - 2, 9, true, level2 + 6},
               {"at the top", top, 50, false, top}};

  for (const auto& [why, start, earned, boost, shownXP] : cases) {
    Overlay().PostbattleSetup(start, false, true, true);
    Await(Overlay().GrantXpAnim(start, earned, boost));
    rig.Run(1);

    const LevelBar& bar = *Overlay().levelBar;
    // Up to three fills lie over one another, and the longest active one is what the player sees
    // as the bar's length.
    float shown = 0;
    for (const Sprite* fill : {bar.barSprite, bar.barUp1, bar.barUp2}) {
      if (fill->IsActive()) shown = std::max(shown, fill->Fill());
    }
    EXPECT_FLOAT_EQ(shown, vars.GetProgressInLevel(shownXP)) << why;
    EXPECT_EQ(Overlay().levelText->GetText(), std::to_string(vars.GetHeroLevel(shownXP))) << why;
    EXPECT_EQ(bar.barUp2->IsActive(), boost) << why;
  }
}

TEST_F(Doors, EveryTipIsWrittenAndFitsItsBoxInEveryLanguage) {
  Text& box = *Overlay().tipPrebattle->tipText;
  // English comes last, so the tests that follow find the language they expect.
  for (const char* language : {"es", "en"}) {
    Localization::SetLanguage(language);
    for (const Tips& group : profile.tips) {
      for (const std::string& id : group.tips) {
        box.SetTerm("PrebattleTips/" + id);
        EXPECT_NE(box.GetText(), "") << id;
        // The box shrinks text that is too long; below this factor a tip counts as not fitting.
        EXPECT_GT(box.ShrinkFactor(), 0.85f) << language << ' ' << id;
      }
    }
  }
}

TEST_F(Doors, APromotionNamesTheLeague) {
  profile.currentEloRating = 812;
  RankUpPopup* popup = BuildRankUpPopup(rig.Root(), {});
  popup->SetActive(true);
  popup->Setup(profile.GetCurrentTier());
  EXPECT_TRUE(rig.Shows("Your new league: Silver"));
  EXPECT_TRUE(rig.Shows("812"));
}

}  // namespace
}  // namespace sb
