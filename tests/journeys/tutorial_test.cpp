#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "menu/tutorial/tutorial_stage.h"
#include "opponents/ai_scripted.h"
#include "player/player_data_manager.h"
#include "support/game_rig.h"
#include "support/tutorial_pupil.h"

namespace sb {
namespace {

constexpr int kStages = 6;

PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }
BattleManager& Battle() { return *Stage::Find<BattleManager>("BattleManager"); }
int EnemyHealth() { return Battle().GetHero(false)->currentHealth; }

std::vector<const Node*> SwitchedOnParts(const Node& node) {
  if (!node.IsActiveInTree()) return {};
  std::vector<const Node*> parts{&node};
  for (const Node* child : node.Children())
    std::ranges::copy(SwitchedOnParts(*child), std::back_inserter(parts));
  return parts;
}

// A newcomer who has chosen a warlord.
class TutorialRig : public GameRig {
 public:
  explicit TutorialRig(const char* warlord = "knight_warlord", GameRigOptions gameOptions = {})
      : GameRig(OnAnEmptyStage(std::move(gameOptions))) {
    frameSeconds = 1 / 30.0f;
    BuildPlayerDataManager(Root());
    BuildBlockingOverlay(Root());
    Step();
    Profile().GrantOfflineWarlord(GameContent::Get().FindCard(warlord));
  }

  TutorialPupil pupil{*this};

  void Begin(int stage) {
    Profile().tutorialStageIndex = stage;
    MatchContext::playMode = PlayModes::Tutorial;
    LoadScene("Battle");
  }

  void ChooseInSettings(const std::string& button) {
    Tap("SettingsButton");
    Tap("SettingsPopup/" + button);
  }

 private:
  static GameRigOptions OnAnEmptyStage(GameRigOptions gameOptions) {
    gameOptions.scene = "";
    for (const char* scene : {"GameMenu", "LoginMenu"})
      gameOptions.extraScenes.emplace(scene, [](Node*) {});
    return gameOptions;
  }
};

struct Newcomer {
  const char* warlord;
  bool touch;
  int height;
};

class TutorialJourney : public testing::TestWithParam<Newcomer> {};

TEST_P(TutorialJourney, TheHandAloneLeadsThroughEveryStage) {
  const Newcomer& who = GetParam();
  TutorialRig game(who.warlord, {.height = who.height, .touch = who.touch});
  game.Begin(0);

  for (int stage = 0; stage < kStages; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_FALSE(Profile().tutorialCompletedFlag);
    game.pupil.FinishStage();
    EXPECT_EQ(Profile().tutorialStageIndex, stage + 1);
    EXPECT_EQ(Count(Target("LessonBoard/Tick").Nodes()), stage + 1);
    // The card that the lesson was about, with what it does: its ability too.
    const BasicCardScript& card = *game.Find<BasicCardScript>("Lesson/Shared/Card");
    EXPECT_EQ(card.descText->GetText(), card.rawCardData->GetLocalizedCombinedCardDesc(0));
    if (card.rawCardData->hasActiveAbility) EXPECT_TRUE(card.descText->IsActiveInTree());

    // Won by the script's last move, and by none before it.
    const auto& turns = Profile().tutorialStages[stage]->turnScriptedData;
    EXPECT_EQ(Battle().turnCounter, Count(turns));
    EXPECT_GE(Battle().aiScriptedmanager->actionCounter, Count(turns.back().scriptedActions) - 1);
    game.Tap("LessonBoard/Next");
    game.Step(2);
  }

  EXPECT_TRUE(Profile().tutorialCompletedFlag);
  game.WaitForScene("PostTutorial");
  game.WaitForText(Translate("MenuLogin/PostTutorialMsg"));
  game.WaitForScene("GameMenu");
}

INSTANTIATE_TEST_SUITE_P(StarterArmies, TutorialJourney,
                         testing::Values(Newcomer{"knight_warlord", false, 720},
                                         Newcomer{"vampire_warlord", true, 720},
                                         Newcomer{"orc_warlord", false, 960}),
                         [](const auto& info) { return info.param.warlord; });

// The tutorial can be played again with any warlord, and this stage uses the warlord's own ability.
TEST(Tutorial, TheLaterWarlordsCanLearnAbilitiesToo) {
  for (const char* warlord : {"elf_warlord", "undead_warlord", "watcher_warlord"}) {
    SCOPED_TRACE(warlord);
    TutorialRig game(warlord);
    game.Begin(4);
    game.pupil.FinishStage();
    EXPECT_EQ(Profile().tutorialStageIndex, 5);
  }
}

TEST(Tutorial, WrongMovesAreRefusedAndTheHandWaits) {
  TutorialRig game;
  game.Begin(2);
  ASSERT_TRUE(game.pupil.AwaitPointer());  // The spell goes on the boar.
  const TutorialPointer::Gesture expected = game.pupil.Shown();
  const int health = EnemyHealth();

  game.Drag(Battle().GetHero(true), Battle().GetHero(false));
  game.Run(1);
  game.Drag(expected.startPos, Battle().GetHeroPos(false));
  game.Run(1);
  game.Tap(Vec2(8, 0));
  game.Run(200);  // Nor does the clock end the turn.

  EXPECT_EQ(EnemyHealth(), health);
  EXPECT_EQ(Battle().turnCounter, 2);
  EXPECT_EQ(Count(Battle().GetEnemyMinionsInPlay()), 1);
  EXPECT_EQ(game.pupil.Shown().endPos, expected.endPos);
  game.pupil.FinishStage();
}

TEST(Tutorial, AStageCanBeLostReplayedAndSkippedButNotTheLast) {
  TutorialRig game;
  game.Begin(4);
  ASSERT_TRUE(game.pupil.AwaitPointer());
  const Ref<BattleManager> lost = &Battle();
  game.ChooseInSettings("Concede");
  game.WaitForText(Translate("Tips/TryAgain"));
  game.WaitUntil("a new battle", [&] { return !lost; });
  EXPECT_EQ(Profile().tutorialStageIndex, 4);

  game.WaitFor("VarorizTip");  // In the middle of the script.
  game.ChooseInSettings("Skip");
  game.WaitFor("LessonBoard/Replay");
  EXPECT_TRUE(game.IsOn("Lesson/Knight"));
  EXPECT_EQ(Profile().tutorialStageIndex, 5);
  game.Tap("LessonBoard/Replay");
  game.Step(2);
  EXPECT_EQ(Profile().tutorialStageIndex, 4);
  game.pupil.FinishStage();

  game.Tap("LessonBoard/Next");
  game.Step(2);
  ASSERT_TRUE(game.pupil.AwaitPointer());
  game.ChooseInSettings("Skip");
  game.Run(3);
  EXPECT_FALSE(Battle().IsOver());
  EXPECT_FALSE(Profile().tutorialCompletedFlag);
}

// A newcomer signs in instead; a player who has finished the tutorial and replays it goes back,
// and the button says so.
TEST(Tutorial, TheSignInButtonLeavesTheTutorial) {
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    TutorialRig game;
    Profile().tutorialCompletedFlag = completed;
    game.Begin(1);
    ASSERT_TRUE(game.pupil.AwaitPointer());
    EXPECT_TRUE(game.IsOn(Label(completed ? "Skip or leave" : "Skip or sign in")));
    game.Tap("SettingsButton");
    game.Tap(Label(completed ? "Main menu" : "Sign in"));
    game.WaitForScene(completed ? "GameMenu" : "LoginMenu", 2);
  }
}

// The settings can be opened while the hand points and a tip waits: the popup's shade lies over
// them both.
TEST(Tutorial, TheSettingsStandAboveTheTipsAndTheHand) {
  TutorialRig game;
  game.Begin(2);
  ASSERT_TRUE(game.pupil.AwaitPointer());
  game.Tap("SettingsButton");
  game.Run(0.5);
  const DrawOrder shade = game.Find<Shade>("SettingsPopupShade")->shade->WorldOrder();
  int drawn = 0;
  const BattleTutorial& tutorial = *Battle().tutorial;
  for (const Node* guide : {tutorial.smallTutorialTip->node, tutorial.tutorialTip->node,
                            tutorial.varorizTip->node, tutorial.tutorialPointer->node}) {
    for (const Node* part : SwitchedOnParts(*guide)) {
      if (!dynamic_cast<const Visual*>(part)) continue;
      ++drawn;
      EXPECT_LT(part->WorldOrder(), shade) << guide->name << '/' << part->name;
    }
  }
  EXPECT_GT(drawn, 0);
}

TEST(Tutorial, StepsThatCannotBeDoneAreSkipped) {
  using Do = ScriptedActionType;
  using enum ScriptedActionUnit;
  TutorialRig game;
  TutorialStage stage = *Profile().tutorialStages[1];
  const RawCardScript* notInHand = GameContent::Get().FindCard("tutorial_tower");
  const ScriptedAction endTurn{.playerAction = true, .scriptedActionData = {{Do::EndTurn}}};
  stage.turnScriptedData[0].scriptedActions = {
      {},
      {.playerAction = true},
      {.playerAction = true, .scriptedActionData = {{Do::PlayCard, PlayerCardInHand, notInHand}}},
      {.playerAction = true,
       .scriptedActionData = {{Do::Attack, PlayerWarlord, nullptr, EnemyMinion}}},
      endTurn};
  stage.turnScriptedData[1].scriptedActions = {
      {}, {.scriptedActionData = {{Do::Attack, EnemyMinion, nullptr, PlayerWarlord}}}};
  stage.turnScriptedData[2].scriptedActions = {endTurn};
  Profile().tutorialStages[1] = &stage;
  game.Begin(1);

  ASSERT_TRUE(game.pupil.AwaitPointer());
  EXPECT_EQ(Battle().aiScriptedmanager->actionCounter, 4);
  game.pupil.FollowPointer();
  ASSERT_TRUE(game.pupil.AwaitPointer());
  EXPECT_EQ(Battle().turnCounter, 3);
  game.Quit();
}

TEST(Tutorial, TheStoryBeforeItLeadsToTheFirstStage) {
  TutorialRig game;
  game.LoadScene("PreTutorial");
  for (const char* message : {"Msg1Female", "Msg2Female", "Msg3Female"})
    game.WaitForText(Translate(std::string("MenuLogin/Pretutorial/") + message));
  game.Tap(Vec2(0, 0));
  game.WaitForScene("Battle", 2);
  game.Step();
  EXPECT_TRUE(Battle().IsTutorial());
}

TEST(Tutorial, EveryLineOfTheScriptsIsThereInEveryLanguage) {
  for (const TutorialStage* stage : AuthoredTutorialStages()) {
    for (const TurnScriptedData& turn : stage->turnScriptedData) {
      for (const ScriptedAction& step : turn.scriptedActions) {
        if (step.textReference.empty()) continue;
        for (const Language& language : Localization::Languages()) {
          EXPECT_TRUE(Localization::HasTerm(language.code, "TutorialData/" + step.textReference))
              << step.textReference << " in " << language.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sb
