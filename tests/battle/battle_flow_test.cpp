/*
 * Plays battles from the opening to the result and checks the rules and the screen on the way. A
 * test builds a BattleRig at the stage it needs, acts through taps, keys or direct calls to the
 * manager, and lets game time run before it looks. Many effects are animated or queued, so the
 * waiting steps between an action and its check are part of the test. Static settings such as the
 * time scale outlive a scene, which is why some tests also look at them after leaving the battle.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/card_inspector.h"
#include "battle/online/online_battle.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/cemetery_group.h"
#include "board/cemetery_manager.h"
#include "board/clock_manager.h"
#include "board/displays/battle_card_display.h"
#include "board/displays/trait_definition_display.h"
#include "board/mana_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/content/game_content.h"
#include "cards/faces/card_face.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "menu/scene/shade.h"
#include "player/player_data_manager.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

void WaitForMulligan(BattleRig& rig) { rig.WaitFor("MulliganDone"); }

TEST(BattleOpening, TheSecondSideGetsAnExtraCardAndTheCountdownChoosesForThePlayer) {
  BattleRig rig({.start = BattleStart::Opening});
  const ScenarioVariables& scenario = rig.manager->scenarioVariables();
  WaitForMulligan(rig);
  const bool first = rig.manager->playerGoesFirst;
  // Nobody taps the button, so the choice has to come from the countdown running out.
  rig.WaitForText("0 : 03");
  rig.WaitUntil("the first turn", [&] { return rig.manager->MayAct(first); });

  // The extra card here is the draw of the first turn, which also brings one more mana. The other
  // side has not drawn yet and holds just its opening cards.
  EXPECT_EQ(Count(rig.Hand(first)), scenario.startingHand + 1);
  EXPECT_EQ(Count(rig.Hand(!first)), scenario.startingHand + scenario.secondExtraCards);
  EXPECT_EQ(rig.Mana(first), scenario.startingMana + 1);
  EXPECT_EQ(rig.Hero(first)->orderInPlay, 0);
}

// The opening row reaches to the side bar; its cards go to the hand beneath the end-turn button
// and the mana, which stay in sight.
TEST(BattleOpening, TheDealtCardsPassUnderTheClockAndTheMana) {
  BattleRig rig({.start = BattleStart::Opening});
  WaitForMulligan(rig);
  rig.Tap("MulliganDone");
  rig.WaitUntil("the deal", [&] { return !rig.Hand(true).empty(); });
  const Node* clock = rig.manager->clockManager->clockButton;
  const Node* mana = rig.manager->playerManager->manaManager->node;
  for (const CardScript* card : rig.Hand(true)) {
    // The lower order is drawn first and so lies underneath.
    EXPECT_LT(card->cardFrame->WorldOrder(), clock->WorldOrder()) << card->node->name;
    EXPECT_LT(card->cardFrame->WorldOrder(), mana->WorldOrder()) << card->node->name;
  }
}

// The card itself, without the glow around its frame.
Rect FaceArea(const CardScript& card) {
  const Transform world = card.node->WorldTransform();
  const Vec2 half = kCardSize / 2.0f;
  const Vec2 low = world.Apply(-half), high = world.Apply(half);
  return {(low + high) / 2.0f, glm::abs(high - low)};
}

// Going first or second, at either shape, the opening row keeps clear of the end-turn dial and the
// mana while it is dealt, and its cards lie side by side between the side bars.
TEST(BattleOpening, TheOpeningRowLiesBetweenTheSideBars) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    std::set<bool> sidesSeen;  // Whether the player went first.
    // The seed decides who goes first, so seeds are tried until both orders have been seen. A seed
    // that repeats an order is skipped, and the count after the loop fails if 19 seeds did not
    // bring both.
    for (std::uint64_t seed = 1; sidesSeen.size() < 2 && seed < 20; ++seed) {
      BattleRig rig({.start = BattleStart::Opening,
                     .game = {.seed = seed, .width = width, .height = height}});
      rig.WaitUntil("the deal",
                    [&] { return rig.manager->GetUIState() == UIstateOptions::mulligan; });
      const bool first = rig.manager->playerGoesFirst;
      if (!sidesSeen.insert(first).second) continue;
      SCOPED_TRACE(fmt::format("{}x{}, going {}", width, height, first ? "first" : "second"));

      const std::vector<std::pair<std::string, const Sprite*>> bars{
          {"the end-turn dial", rig.manager->clockManager->clockButton},
          {"the mana", dynamic_cast<const Sprite*>(rig.Find("PlayerMana"))},
          {"the enemy's mana", dynamic_cast<const Sprite*>(rig.Find("EnemyMana"))}};
      // A set keeps one entry for a card and bar however many frames they overlap, which keeps the
      // failure message short.
      std::set<std::string> covered;
      const auto look = [&] {
        const CardList& row = rig.manager->playerHand->currentMulligan;
        for (int i = 0; i < Count(row); ++i) {
          for (const auto& [what, bar] : bars) {
            if (FaceArea(*row[i]).Overlaps(bar->WorldArea()))
              covered.insert(fmt::format("card {} covers {}", i, what));
          }
        }
      };
      // Looking inside the condition examines the row while the cards are still flying and not
      // just where they come to rest.
      rig.WaitUntil("the whole row", [&] {
        look();
        return rig.manager->opening->IsMulliganDealt();
      });
      // The row is watched for sixty more steps, in case a card still moves after the deal counts
      // as done.
      for (int frame = 0; frame < 60; ++frame) {
        rig.Step();
        look();
      }
      EXPECT_THAT(covered, testing::IsEmpty());

      const CardList& row = rig.manager->playerHand->currentMulligan;
      EXPECT_EQ(Count(row), rig.manager->scenarioVariables().startingHand +
                                (first ? 0 : rig.manager->scenarioVariables().secondExtraCards));
      for (int i = 0; i < Count(row); ++i) {
        const Rect area = FaceArea(*row[i]);
        // The centre's distance from the middle plus half the width is the card's outer edge, so
        // one check serves both sides.
        EXPECT_LE(std::abs(area.centre.x) + area.size.x / 2, geometry::kSideBarsFrom) << i;
        if (i > 0) EXPECT_FALSE(area.Overlaps(FaceArea(*row[i - 1]))) << i;
      }
    }
    EXPECT_EQ(sidesSeen.size(), 2u);
  }
}

// The warlord is of the Elves, so the Elven and the Neutral card keep their cost of 1 and the Orc
// card costs 1 + 2 = 3. The deck's size is asserted first, because an empty deck would pass the
// loop unchecked.
TEST(BattleOpening, OnlyCardsOfAnotherArmyCostMore) {
  PrebuiltDeck deck = PlainDeck(
      CardSpec(R"({"cardType": "hero", "cardArmy": "Elves", "maxHealth": 30})").definition);
  deck.cardLibrary.clear();
  for (const char* army : {"Elves", "Orcs", "Neutral"})
    deck.cardLibrary.push_back(
        CardSpec(fmt::format(R"({{"cardArmy": "{}", "manaCost": 1, "maxHealth": 1}})", army))
            .definition);

  BattleRig rig({.start = BattleStart::Opening, .playerDeck = deck});
  ASSERT_EQ(Count(rig.manager->playerShuffledDeck), 3);
  for (const CardScript* card : rig.manager->playerShuffledDeck)
    EXPECT_EQ(card->currentCost(), card->rawCardData->cardArmy == CardArmy::Orcs ? 3 : 1);
}

TEST(BattleOpening, TheMatchProperRunsFasterAndFastestInTheDevelopmentBuild) {
  struct Case {
    bool touch;
    bool developer;
    float scale;
  };
  for (const Case& c : {Case{false, false, 1.15f}, Case{true, false, 1.15f},
                        Case{false, true, 1.3f}, Case{true, true, 1.3f}}) {
    SCOPED_TRACE(fmt::format("touch {} developer {}", c.touch, c.developer));
    BattleRig rig(
        {.start = BattleStart::Opening, .game = {.touch = c.touch, .developer = c.developer}});
    // The opening itself runs at normal speed; the scale changes on reaching the match proper.
    EXPECT_EQ(Time::Scale(), 1);
    rig.WaitUntil("the match proper",
                  [&] { return rig.manager->battleStage == BattleStage::MatchProper; });
    EXPECT_FLOAT_EQ(Time::Scale(), c.scale);
  }
}

// Drawing from an empty deck costs 1 and then 2 health: 30, 29, 27. The real card costs nothing
// and resets the count, so the next empty draw costs 1 again and leaves 26, where a count that
// went on would leave 24.
TEST(TurnEngine, FatigueGrowsUntilACardIsDrawnAgain) {
  BattleRig rig;
  const auto draw = [&] {
    rig.manager->AddDrawCard(kPlayer, ActionPriority::Instant);
    rig.Settle();
    return rig.Hero(kPlayer)->currentHealth;
  };
  rig.SetDeck(kPlayer, {});
  EXPECT_EQ(draw(), 29);
  EXPECT_EQ(draw(), 27);
  rig.SetDeck(kPlayer, {R"({"maxHealth": 1})"});
  EXPECT_EQ(draw(), 27);
  EXPECT_EQ(draw(), 26);
}

// The second click comes before any time has passed. If it counted as well, the turn would go past
// the enemy and the counter past 2.
TEST(TurnEngine, EndingTheTurnTwiceEndsOne) {
  BattleRig rig;
  rig.manager->turns->EndTurnClick();
  rig.manager->turns->EndTurnClick();
  rig.Run(20);
  EXPECT_EQ(rig.manager->turnCounter, 2);
  EXPECT_TRUE(rig.manager->MayAct(kEnemy));
}

TEST(BattleEnding, TwoWarlordsFelledAtOnceIsADrawAndTheFirstEndIsFinal) {
  BattleRig rig;
  rig.Summon(kEnemy, R"({"maxHealth": 1})");
  // The targets are all cards in play, both warlords included, and 30 damage fells them in one
  // action.
  rig.manager->DealMultiDamage({rig.Hero(kPlayer), 30}, rig.manager->GetAllCardsInPlay(),
                               ActionPriority::Instant);
  rig.Settle();
  // The draw is already settled, so neither a forfeit nor a cancellation may replace it, and the
  // match is counted once.
  rig.manager->DeadHero(kEnemy, BattleResult::Forfeit);
  rig.manager->online->CancelMatchResult("Too late", false);

  ASSERT_TRUE(rig.RunToResult(60));
  EXPECT_EQ(rig.manager->ending->battleWinner, BattleWinner::Draw);
  EXPECT_FALSE(rig.manager->matchCancelled);
  EXPECT_FALSE(rig.Shows("Victory"));
  EXPECT_EQ(rig.manager->playerData->practiceMatchesPlayed, 1);
}

TEST(BattleEnding, ConcedingInTheMulliganStopsTheOpening) {
  BattleRig rig({.start = BattleStart::Opening});
  WaitForMulligan(rig);
  rig.PressKey(Key::Back);
  rig.Tap("Concede");
  ASSERT_TRUE(rig.RunToResult(60));
  // An opening that was still running would use this time to begin the first turn and raise the
  // counter from 0.
  rig.Run(30);
  EXPECT_EQ(rig.manager->turnCounter, 0);
  EXPECT_EQ(rig.manager->ending->battleWinner, BattleWinner::Enemy);

  // A tap on the open board leaves the result. The match's time scale must not follow the player
  // into the menu.
  rig.Tap(Vec2(4, -4));
  rig.WaitForScene("GameMenu");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(BattleEnding, ACancelledMatchStandsStillUntilThePlayerLeaves) {
  BattleRig rig({.start = BattleStart::ComputerMatch});
  rig.WaitUntil(
      "the second turn", [&] { return rig.manager->turnCounter == 2; }, 120);
  rig.manager->online->CancelMatchResult("The boards differ", false);
  // The computer would play on during these ninety seconds if the cancelled match were still
  // running.
  rig.Run(90);
  EXPECT_EQ(rig.manager->turnCounter, 2);
  rig.Tap("MessagePopup/Ok");
  rig.WaitForScene("GameMenu");
}

TEST(BattleEnding, AnUnrecordedRankedWinSkipsTheRatingAndTheBackKeyLeaves) {
  BattleRig rig;
  rig.manager->matchType = MatchType::RankedBot;  // And nobody is signed in.
  rig.manager->DeadHero(kEnemy, BattleResult::Forfeit);
  ASSERT_TRUE(rig.RunToResult(60));

  // A retry cannot succeed without a signed-in player, so the popup stays, and a tap beside it
  // does not close it either. The back key is the way out.
  rig.Tap("ResultPopup/Retry");
  rig.Run(1);
  rig.Tap(Vec2(7, 4));
  EXPECT_TRUE(rig.IsOn("ResultPopup"));
  rig.PressKey(Key::Back);
  rig.WaitForScene("GameMenu");
}

TEST(BattleHud, TheBackKeyLeavesTheChooser) {
  BattleRig rig({.start = BattleStart::ChooseOpponent});
  rig.PressKey(Key::Back);
  rig.WaitForScene("GameMenu");
}

// What a held press shows does not wait behind a popup for the release.
TEST(BattleHud, APopupPutsAwayWhatAPressShows) {
  BattleRig rig;
  CardInspector& inspector = *rig.manager->inspector;
  for (const char* button : {"SettingsButton", "ChatButton"}) {
    SCOPED_TRACE(button);
    // The direct call stands in for a held press, so no release can be what hides the card.
    inspector.DisplayCard(rig.manager->GetHero(true), true);
    ASSERT_TRUE(inspector.cardToDisplay->IsActive());
    rig.Tap(button);
    EXPECT_FALSE(inspector.cardToDisplay->IsActive());
    EXPECT_FALSE(inspector.cardToDisplayAbilities->IsActive());
    // Closing the popup clears the screen for the next button.
    rig.PressKey(Key::Back);
    rig.Run(1);
  }

  const CemeteryManager& log = *rig.manager->cemeteryManager;
  rig.Play(kPlayer, R"({"attack": 1, "maxHealth": 1})");
  rig.Press("LogEntry0");
  ASSERT_TRUE(log.centralCemetery->IsActive());
  // The press on the log is still held while the back key opens the settings. The release comes
  // after the checks, so the popup alone must have put the log away.
  rig.PressKey(Key::Back);
  EXPECT_TRUE(rig.IsOn("SettingsPopup"));
  EXPECT_FALSE(log.centralCemetery->IsActive());
  EXPECT_EQ(log.cemeteryShade->shade->Alpha(), 0);
  rig.Release();
}

// One is on the line at once and the rest have to wait. The queue has room for two, so Three and
// Four remain and Two is dropped.
TEST(BattleHud, AFullTipQueueDropsTheOldestThatWaits) {
  BattleRig rig;
  for (const char* tip : {"One", "One", "Two", "Three", "Four"}) rig.manager->ShowTip(tip);

  std::vector<std::string> shown;
  const Text& line = *rig.manager->hud->startText;
  // The line is read on every step until it disappears, and a text is noted when it differs from
  // the one before.
  for (; line.IsActiveInTree(); rig.Step()) {
    if (shown.empty() || shown.back() != line.GetText()) shown.push_back(line.GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("One", "Three", "Four"));
}

TEST(BattleHud, TheComputerAnswersALineUnlessItIsMuted) {
  const auto talker = [](const char* line) {
    return PlainDeck(
        CardSpec(
            fmt::format(R"({{"cardType": "hero", "maxHealth": 30, "chatMessages": ["{}"]}})", line))
            .definition);
  };
  BattleRig rig({.playerDeck = talker("Well met"), .enemyDeck = talker("Begone")});
  // The player's own line must appear even when chat is muted. The result then tells whether the
  // computer answered within five seconds.
  const auto greet = [&] {
    rig.Tap("ChatButton");
    rig.Tap("Chat1");
    rig.WaitForText("Well met");
    return rig.RunUntil([&] { return rig.Shows("Begone"); }, 5);
  };
  EXPECT_TRUE(greet());

  rig.Tap("SettingsButton");
  rig.Tap("MuteChat");
  rig.Tap("SettingsPopup/Music");
  rig.Tap("SettingsPopup/SoundFX");
  rig.PressKey(Key::Back);
  // The earlier lines need time to fade, or the old answer would be taken for a new one.
  rig.Run(3);
  EXPECT_FALSE(greet());
  EXPECT_FALSE(GameStaticData::musicOn);
  EXPECT_FALSE(GameStaticData::soundFxOn);
}

}  // namespace
}  // namespace sb
