#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/flow/battle_opening.h"
#include "battle/hud/battle_chat.h"
#include "battle/input/card_inspector.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/enemy_skills_display.h"
#include "board/displays/trait_definition_display.h"
#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/faces/power_to_display.h"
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
#include "opponents/scripted_turns.h"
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

// Where a sprite is drawn, as the smallest upright box around it.
Rect AreaOf(const Sprite& sprite) {
  const Transform world = sprite.WorldTransform();
  const Vec2 half = sprite.Size() / 2.0f;
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec2 corner : {-half, half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
    low = glm::min(low, world.Apply(corner));
    high = glm::max(high, world.Apply(corner));
  }
  return {(low + high) / 2.0f, high - low};
}

bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 apart = glm::abs(a.centre - b.centre) * 2.0f;
  return apart.x < a.size.x + b.size.x && apart.y < a.size.y + b.size.y;
}

// The cards, the button and the panel that a move of the player is made with.
std::vector<std::pair<std::string, const Sprite*>> NamedBy(const ScriptedActionData& move) {
  BattleManager& battle = Battle();
  std::vector<std::pair<std::string, const Sprite*>> named;
  for (const bool acting : {true, false}) {
    if (!acting && move.targetUnitType == ScriptedActionUnit::None) continue;
    if (const CardScript* card = AiScripted::GetActingCard(battle, move, acting))
      named.emplace_back(card->node->name,
                         card->minionFrame->IsActiveInTree() ? card->minionFrame : card->cardFrame);
  }
  if (move.actionType == ScriptedActionType::EndTurn)
    named.emplace_back("end turn", battle.clockManager->clockButton);
  if (move.actionType == ScriptedActionType::ActiveAbility)
    named.emplace_back("ability", battle.activeSkillDesc->panel->cardFrame);
  return named;
}

// The bubbles and the mascot that are showing, without the tails that point.
std::vector<std::pair<std::string, const Sprite*>> ShownTips() {
  const BattleTutorial& tutorial = *Battle().tutorial;
  std::vector<std::pair<std::string, const Sprite*>> tips;
  for (const TutorialTipScript* tip : {tutorial.smallTutorialTip, tutorial.tutorialTip}) {
    if (tip->waitingForClickFlag) tips.emplace_back(tip->tipText->GetText(), tip->bg);
  }
  if (tutorial.varorizTip->waitingForClickFlag) {
    tips.emplace_back("the mascot", tutorial.varorizTip->bg);
    tips.emplace_back(tutorial.varorizTip->tipText->GetText(), tutorial.varorizTip->textBg);
  }
  return tips;
}

bool IsSeen(const Node* node) {
  float alpha = 1;
  for (; node; node = node->Parent()) alpha *= node->Alpha();
  return alpha > 0.5f;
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

// Whatever the hand shows is said in words too, and no tip lies over the cards, the button or
// the panel that the move is made with.
TEST(Tutorial, EveryMoveIsToldInWordsBesideWhatItNames) {
  for (const int height : {720, 960}) {
    TutorialRig game("knight_warlord", {.height = height});
    int moves = 0;
    game.pupil.onSight = [&] {
      if (!TutorialPupil::IsPointing()) return;
      ++moves;
      const BattleManager& battle = Battle();
      const ScriptedAction& step = battle.tutorial->CurrentTurnScript()
                                       ->scriptedActions[battle.aiScriptedmanager->actionCounter];
      const auto tips = ShownTips();
      SCOPED_TRACE(fmt::format("{} high, stage {}, turn {}, step {}", height,
                               Profile().tutorialStageIndex + 1, battle.turnCounter,
                               battle.aiScriptedmanager->actionCounter));
      EXPECT_TRUE(std::ranges::any_of(tips, [](const auto& tip) { return !tip.first.empty(); }))
          << "nothing says what to do";
      const ScriptedActionData& move = step.scriptedActionData.front();
      const bool tapsAUnit = (move.actionType == ScriptedActionType::TapCard ||
                              move.actionType == ScriptedActionType::ClickCard) &&
                             move.actingUnitType != ScriptedActionUnit::PlayerCardInHand;
      if (tapsAUnit) {  // On the way to it the pointer may pass over the hand.
        for (CardScript* card : battle.GetCardsInHandList(true, true, true, true, false)) {
          game.Hover(card);
          game.Run(0.5);
          for (const auto& [what, thing] : NamedBy(move))
            EXPECT_FALSE(Overlap(AreaOf(*card->cardFrame), AreaOf(*thing)))
                << "the shown " << card->node->name << " covers " << what;
        }
        game.Hover(Vec2(-5.5f, 4.2f));
        game.Run(0.5);
      }
      for (const auto& [what, thing] : NamedBy(move)) {
        for (const auto& [tip, bubble] : tips)
          EXPECT_FALSE(Overlap(AreaOf(*bubble), AreaOf(*thing)))
              << '"' << tip << "\" covers " << what;
      }
    };
    for (int stage = 0; stage < kStages; ++stage) {
      game.Begin(stage);
      game.pupil.FinishStage();
    }
    EXPECT_GT(moves, 30);
  }
}

// A newcomer may set each unit down at one end of the row. A tip beside the last of them still
// keeps off the side bars: the end-turn dial and the mana on the right, the log on the left.
TEST(Tutorial, TipsBesideTheLastUnitOfARowKeepOffTheSideBars) {
  for (const float end : {1.0f, -1.0f}) {
    SCOPED_TRACE(end > 0 ? "units set down on the right" : "units set down on the left");
    TutorialRig game("knight_warlord", {.width = 1024, .height = 768});
    game.Begin(5);
    game.Run(0.1);
    const BattleManager& battle = Battle();
    std::vector<std::pair<std::string, const Sprite*>> bars{
        {"the end-turn dial", battle.clockManager->clockButton},
        {"the mana", dynamic_cast<const Sprite*>(game.Find("PlayerMana"))},
        {"the enemy's mana", dynamic_cast<const Sprite*>(game.Find("EnemyMana"))}};
    for (const Node* well : Target("Cemetery/Well").Nodes())
      bars.emplace_back("the log", dynamic_cast<const Sprite*>(well));
    int looks = 0;
    game.pupil.onSight = [&] {
      for (const auto& [tip, bubble] : ShownTips()) {
        ++looks;
        for (const auto& [what, bar] : bars)
          EXPECT_FALSE(Overlap(AreaOf(*bubble), AreaOf(*bar)))
              << '"' << tip << "\" covers " << what;
      }
    };
    int units = 0;
    while (game.pupil.AwaitPointer()) {
      const ScriptedAction& step = battle.tutorial->CurrentTurnScript()
                                       ->scriptedActions[battle.aiScriptedmanager->actionCounter];
      const ScriptedActionData& move = step.scriptedActionData.front();
      if (move.actionType != ScriptedActionType::PlayCard ||
          move.targetUnitType != ScriptedActionUnit::None) {
        game.pupil.FollowPointer();
        continue;
      }
      game.Run(0.5);
      game.pupil.onSight();
      game.Drag(game.pupil.Shown().startPos,
                Vec2(end * geometry::kSlotX.back(), battle.GetHeroPos(true).y), 0.5);
      game.Step(2);
      ++units;
    }
    EXPECT_EQ(units, 2);
    EXPECT_GT(looks, 8);
  }
}

// In the lesson on abilities the opponent's skill grows into place beside its warlord just after
// the warlord has spoken there: the words give way, rather than lie under the panel.
TEST(Tutorial, TheOpponentsSkillTakesThePlaceOfItsWords) {
  TutorialRig game;
  game.Begin(4);
  const BattleManager& battle = Battle();
  const Node* words = battle.chat->enemyBubble.group;
  const PowerToDisplay* skill = battle.opening->enemySkillsDisplay->firstPower;
  game.WaitUntil("the opponent's words", [&] { return words->IsActiveInTree(); });
  game.WaitUntil("the opponent's skill", [&] { return skill->node->IsActiveInTree(); });
  EXPECT_FALSE(words->IsActiveInTree());
}

// A shown card explains its figures while no tip speaks over them that a click would send away: the
// words of a move stay beside it until the move is made.
TEST(Tutorial, TheFiguresAreExplainedWhenNoTipSpeaks) {
  constexpr Vec2 kEmptyCorner{-5.5f, 4.2f};
  TutorialRig game;
  game.Begin(1);
  const BattleTutorial& tutorial = *Battle().tutorial;
  game.WaitUntil("the mascot", [&] { return tutorial.varorizTip->CanBeTappedAway(); });
  EXPECT_FALSE(tutorial.ShowTutorialCardDescTip());
  game.Tap(kEmptyCorner);
  game.WaitUntil("the tip on the mana", [&] { return tutorial.tutorialTip->CanBeTappedAway(); });
  EXPECT_FALSE(tutorial.ShowTutorialCardDescTip());
  ASSERT_TRUE(game.pupil.AwaitPointer());
  EXPECT_TRUE(tutorial.tutorialTip->waitingForClickFlag);
  EXPECT_TRUE(tutorial.ShowTutorialCardDescTip());

  // The words beside the card make way for its labels while it is read, and come back.
  const Node* labels = Battle().inspector->cardToDisplayAbilities->node;
  game.Hover(game.pupil.Shown().startPos);
  game.Run(0.5);
  EXPECT_TRUE(labels->IsActiveInTree());
  EXPECT_TRUE(game.Shows(Translate("Battle/Tips/TutorialHealthTitle")));
  EXPECT_FALSE(IsSeen(tutorial.tutorialTip->tipText));
  game.Hover(kEmptyCorner);
  game.Run(0.5);
  EXPECT_FALSE(labels->IsActiveInTree());
  EXPECT_TRUE(IsSeen(tutorial.tutorialTip->tipText));
  game.pupil.FinishStage();
}

// The mascot's speech lies over the hand, and a newcomer may click it twice: the click that sends
// it away and the one that follows as it fades both end on the bubble, not on the card under it.
TEST(Tutorial, ClicksOnTheMascotsSpeechOverTheHandLiftNoCard) {
  TutorialRig game;
  game.Begin(2);
  const BattleTutorial& tutorial = *Battle().tutorial;
  game.WaitUntil("the mascot's words", [&] { return tutorial.varorizTip->CanBeTappedAway(); });
  CardScript* firebolt = nullptr;
  for (CardScript* card : Battle().GetCardsInHandList(true, true, true, true, false))
    if (card->node->name == "tutorial_firebolt") firebolt = card;
  ASSERT_TRUE(firebolt);
  const Vec2 onSpeech(firebolt->node->WorldPosition().x,
                      tutorial.varorizTip->textBg->WorldPosition().y - 0.9f);

  game.Hover(onSpeech);
  game.Run(0.3);
  game.Tap(onSpeech);
  game.Run(0.15);
  game.Tap(onSpeech);
  game.Run(0.3);
  game.MoveTo(Vec2(3, 0), 0.5);
  game.Run(0.5);
  EXPECT_FALSE(tutorial.varorizTip->waitingForClickFlag);
  EXPECT_EQ(Battle().GetUIState(), UIstateOptions::normalBattle);
  EXPECT_NE(firebolt->cardState, CardStateOptions::inHandMoving);

  // The hand's own gesture still plays the card.
  game.pupil.FinishStage();
}

// A newcomer who clicks each tip on its bubble as soon as it can go: the click ends that tip alone,
// and the words of the next are there to read beside the hand.
TEST(Tutorial, AClickThatClosesATipLeavesTheNextOneToRead) {
  const BattleTutorial* tutorial = nullptr;
  const auto waiting = [&] {
    std::vector<TutorialTipScript*> tips;
    for (TutorialTipScript* tip : {static_cast<TutorialTipScript*>(tutorial->smallTutorialTip),
                                   static_cast<TutorialTipScript*>(tutorial->tutorialTip),
                                   static_cast<TutorialTipScript*>(tutorial->varorizTip)})
      if (tip->waitingForClickFlag) tips.push_back(tip);
    return tips;
  };
  const auto bubbleOf = [&](const TutorialTipScript* tip) {
    return tip == tutorial->varorizTip ? tutorial->varorizTip->textBg : tip->bg;
  };
  for (const int stage : {0, 1, 3}) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    TutorialRig game;
    game.Begin(stage);
    game.Run(0.1);
    tutorial = Battle().tutorial;
    int closed = 0, followed = 0;
    while (closed < 8 && !game.IsOn("LessonBoard/Next")) {
      TutorialTipScript* open = nullptr;
      const bool goesOn = game.RunUntil(
          [&] {
            for (TutorialTipScript* tip : waiting())
              if (tip->CanBeTappedAway()) open = tip;
            return open || (TutorialPupil::IsPointing() &&
                            std::ranges::none_of(waiting(), &TutorialTipScript::CanBeTappedAway));
          },
          20);
      if (!goesOn) break;  // The lesson is won.
      if (!open) {
        game.pupil.MakeShownGesture();
        continue;
      }
      const bool besideTheHand = TutorialPupil::IsPointing();
      const std::string words = open->tipText->GetText();
      game.Tap(bubbleOf(open)->WorldPosition());
      ++closed;
      game.Run(0.7);
      if (besideTheHand || !TutorialPupil::IsPointing()) continue;
      SCOPED_TRACE("after \"" + words + '"');
      ++followed;
      const auto next = waiting();
      EXPECT_TRUE(std::ranges::any_of(next, [&](const TutorialTipScript* tip) {
        return !tip->tipText->GetText().empty() && IsSeen(bubbleOf(tip)) && IsSeen(tip->tipText);
      })) << "the hand shows a move with no words";
    }
    EXPECT_GE(closed, 1);
    EXPECT_GE(followed, 1);
  }
}

// A newcomer who clicks late, meaning the tip that has just run out, or who takes the card with a
// click and then carries it: the words of the move stay beside the hand until it is made, and go
// with it.
TEST(Tutorial, TheWordsOfAMoveStayUntilItIsMade) {
  constexpr Vec2 kEmptyCorner{-5.5f, 4.2f};
  for (const int stage : {0, 1, 3}) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    TutorialRig game;
    game.Begin(stage);
    int moves = 0;
    while (game.pupil.AwaitPointer()) {
      const TutorialTipScript& tip = *Battle().tutorial->tutorialTip;
      game.Hover(kEmptyCorner);
      game.Run(1.5);  // Long past the second in which a tap closes nothing.
      const std::string words = tip.tipText->GetText();
      const auto saysIt = [&] {
        return tip.IsActiveInTree() && tip.waitingForClickFlag && IsSeen(tip.tipText) &&
               tip.tipText->GetText() == words;
      };
      SCOPED_TRACE('"' + words + '"');
      ASSERT_TRUE(saysIt() && !words.empty()) << "the hand shows a move with no words";
      game.Tap(kEmptyCorner);
      game.Run(0.5);
      EXPECT_TRUE(saysIt()) << "a click elsewhere took the words away";

      const BattleManager& battle = Battle();
      const ScriptedActionType move = battle.tutorial->CurrentTurnScript()
                                          ->scriptedActions[battle.aiScriptedmanager->actionCounter]
                                          .scriptedActionData.front()
                                          .actionType;
      const TutorialPointer::Gesture gesture = game.pupil.Shown();
      const Vec2 halfway = (gesture.startPos + gesture.endPos) / 2.0f;
      if (move == ScriptedActionType::PlayCard) {  // Clicked up, carried and clicked down.
        game.Tap(gesture.startPos);
        game.MoveTo(halfway, 0.3);
        EXPECT_TRUE(saysIt()) << "the click that took the card took the words";
        game.MoveTo(gesture.endPos, 0.3);
        game.Tap(gesture.endPos);
      } else if (gesture.action == TutorialPointerActions::clickAndDrag) {
        game.Press(gesture.startPos);
        game.MoveTo(halfway, 0.3);
        EXPECT_TRUE(saysIt()) << "the press that began the drag took the words";
        game.MoveTo(gesture.endPos, 0.3);
        game.Release();
      } else {
        game.pupil.MakeShownGesture();
      }
      ++moves;
      game.Step(2);
      EXPECT_FALSE(saysIt()) << "the words outlive their move";
    }
    EXPECT_GE(moves, 3);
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
// and the button says so. The words beside the gear open the settings as the gear does.
TEST(Tutorial, TheSignInButtonLeavesTheTutorial) {
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    TutorialRig game;
    Profile().tutorialCompletedFlag = completed;
    game.Begin(1);
    ASSERT_TRUE(game.pupil.AwaitPointer());
    const Label hint(completed ? "Skip or leave" : "Skip or sign in");
    EXPECT_TRUE(game.IsOn(hint));
    game.Tap(completed ? Target("SettingsButton") : Target(hint));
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
