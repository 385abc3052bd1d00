#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "base/content_file.h"
#include "base/one_of.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/enemy_skills_display.h"
#include "board/displays/trait_definition_display.h"
#include "board/displays/your_turn_script.h"
#include "board/player_hand.h"
#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/effects/effect_library.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/localization.h"
#include "menu/match_context.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "menu/tutorial/tutorial_stage.h"
#include "menu/widgets/click_navigation.h"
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

// Clearly, or else at all, however faintly.
bool IsSeen(const Node* node, float atLeast = 0.5f) {
  float alpha = 1;
  for (; node; node = node->Parent()) alpha *= node->Alpha();
  return alpha > atLeast;
}
constexpr float kFaintly = 0.02f;

// A box in the world, turned or upright, by its corners.
using Box = Corners;

Box BoxOf(const Rect& area) {
  return {area.Min(), Vec2(area.Max().x, area.Min().y), area.Max(),
          Vec2(area.Min().x, area.Max().y)};
}

Box BoxOf(const Node& node, Vec2 size) {
  const Transform world = node.WorldTransform();
  const Vec2 half = size / 2.0f;
  return {world.Apply(-half), world.Apply(Vec2(half.x, -half.y)), world.Apply(half),
          world.Apply(Vec2(-half.x, half.y))};
}

Box BoxOf(const Sprite& sprite) { return BoxOf(sprite, sprite.Size()); }

// The words as they are laid out, about their middle.
Box BoxOf(const Text& text) { return BoxOf(text, text.Measure()); }

// The pointing hand is drawn as a finger on top of a palm, by the picture's own outline.
std::array<Box, 2> ShapeOfHand(const Sprite& glove) {
  const Transform world = glove.WorldTransform();
  const Vec2 scale = glove.Size() / Vec2(1.8f, 2);
  const auto part = [&](Vec2 low, Vec2 high) {
    low *= scale;
    high *= scale;
    return Box{world.Apply(low), world.Apply(Vec2(high.x, low.y)), world.Apply(high),
               world.Apply(Vec2(low.x, high.y))};
  };
  return {part({-0.13f, 0.28f}, {0.13f, 0.91f}), part({-0.47f, -0.91f}, {0.81f, 0.28f})};
}

// Whether a ring about a point reaches into a box.
bool RingReaches(Vec2 centre, float radius, const Box& box) {
  int inside = 0;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Vec2 from = box[i], edge = box[(i + 1) % box.size()] - from;
    const float along =
        std::clamp(glm::dot(centre - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    if (glm::distance(centre, from + edge * along) < radius) return true;
    if (edge.x * (centre - from).y - edge.y * (centre - from).x > 0) ++inside;
  }
  return inside == 4 || inside == 0;
}

// How far the ring of a press reaches at its largest.
float TapRingReach(const TutorialPointer& pointer) {
  float reach = 0;
  for (const Emitter& emitter : FindEffect(pointer.clickAnim).emitters)
    if (emitter.picture)
      reach = std::max(
          reach, emitter.size.max * emitter.scale * std::ranges::max(emitter.grow.points) / 2);
  return reach * pointer.CurrentGesture().tapScale;
}

struct Named {
  std::string what;
  Box area;
  // The figures and words that the tip is about, which not even the hand that points may hide.
  std::vector<Box> figures;
  // What it costs, which not even the ring of the hand's press may reach over.
  std::vector<Box> costs;
};

// What is seen of a card in the hand: the next card of the fan lies over the rest.
Box SeenInHand(const CardScript& card) {
  const CardList& hand = Battle().playerHand->currentHand;
  const auto next = std::ranges::find(hand, &card) + 1;
  const Transform world = card.cardFrame->WorldTransform();
  const Vec2 half = card.cardFrame->Size() / 2.0f;
  float right = half.x;
  if (next < hand.end() && (*next)->cardState == CardStateOptions::inHand &&
      card.cardState == CardStateOptions::inHand)
    right = std::min(
        right, world.Unapply((*next)->cardFrame->WorldTransform().Apply(Vec2(-half.x, half.y))).x);
  return {world.Apply(-half), world.Apply(Vec2(right, -half.y)), world.Apply(Vec2(right, half.y)),
          world.Apply(Vec2(-half.x, half.y))};
}

Named NameOf(const CardScript& card, bool figureToo = false) {
  Named named{card.node->name, card.IsInHand() ? SeenInHand(card) : BoxOf(card.DrawnArea())};
  if (figureToo) named.figures.push_back(BoxOf(*card.healthFrame));
  return named;
}

// A unit on the field that a move is made with or on is read by both its figures.
Named UnitOf(const CardScript& card) {
  Named named = NameOf(card);
  if (card.IsInHand()) return named;
  for (const Sprite* badge : {card.attackFrame, card.healthFrame})
    if (badge->IsActiveInTree() && IsSeen(badge)) named.figures.push_back(BoxOf(*badge));
  return named;
}

// What may be read on a card in the hand: its name, its text and its cost.
std::vector<Box> ReadOnCard(const CardScript& card) {
  std::vector<Box> read;
  for (const Text* words : {card.nameText, card.descText})
    if (words->IsActiveInTree() && !words->GetText().empty()) read.push_back(BoxOf(*words));
  if (card.manaIcon->IsActiveInTree()) read.push_back(BoxOf(*card.manaIcon));
  return read;
}

// The cards, the button and the panel that a move of the player is made with.
std::vector<Named> NamedBy(const ScriptedActionData& move) {
  BattleManager& battle = Battle();
  std::vector<Named> named;
  for (const bool acting : {true, false}) {
    if (!acting && move.targetUnitType == ScriptedActionUnit::None) continue;
    if (const CardScript* card = AiScripted::GetActingCard(battle, move, acting))
      named.push_back(UnitOf(*card));
  }
  if (move.actionType == ScriptedActionType::EndTurn) {
    named.push_back({"end turn",
                     BoxOf(*battle.clockManager->clockButton),
                     {BoxOf(*battle.clockManager->caption)}});
  }
  if (move.actionType == ScriptedActionType::ActiveAbility) {
    const PowerToDisplay& panel = *battle.activeSkillDesc->panel;
    named.push_back({"the ability",
                     BoxOf(*panel.cardFrame),
                     {BoxOf(*panel.manaIcon), BoxOf(*panel.nameText), BoxOf(*panel.descText)},
                     {BoxOf(*panel.manaIcon)}});
  }
  return named;
}

// The unit on the field, or the card in the hand, that a tip stands beside.
const CardScript* CardBeside(const TutorialTipParams& tip, const ScriptedActionData& entry) {
  BattleManager& battle = Battle();
  using enum PositionReference;
  switch (tip.positionReference) {
    case PlayerWarlord: return battle.GetHero(true);
    case EnemyWarlord: return battle.GetHero(false);
    case PlayerMinion:
      return AiScripted::GetChosenCard(battle.GetPlayerMinionsInPlay(), entry.actingUnit);
    case EnemyMinion:
      return AiScripted::GetChosenCard(battle.GetEnemyMinionsInPlay(), entry.actingUnit);
    case PlayerCardInHand:
      return AiScripted::GetChosenCard(battle.GetCardsInHandList(true, true, true, true, false),
                                       entry.actingUnit);
    default: return nullptr;
  }
}

// The card of the hand, other than the named one, that is drawn at a point, small in the fan or
// shown enlarged.
const CardScript* OtherCardAt(Vec2 point, const CardScript& named) {
  const Box dot = BoxOf(Rect{point, Vec2(0.02f)});
  const bool namedOnTop = named.cardState == CardStateOptions::inHandShowing;
  if (namedOnTop && Overlap(dot, BoxOf(*named.cardFrame))) return nullptr;
  for (const CardScript* card : Battle().GetCardsInHandList(true, true, true, true, false)) {
    if (card == &named) continue;
    const bool shown = card->cardState == CardStateOptions::inHandShowing;
    if (Overlap(dot, shown ? BoxOf(*card->cardFrame) : SeenInHand(*card))) return card;
  }
  return nullptr;
}

// What a tip stands beside.
std::vector<Named> NamedBy(const TutorialTipParams& tip, const ScriptedActionData& entry) {
  if (tip.positionReference == PositionReference::EndTurn)
    return {{"end turn", BoxOf(*Battle().clockManager->clockButton)}};
  const CardScript* card = CardBeside(tip, entry);
  if (!card || card->IsInHand()) return {};
  return {NameOf(*card)};
}

// The upright box around a turned one.
Rect Around(const Box& box) {
  Vec2 low = box[0], high = box[0];
  for (const Vec2 corner : box) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {(low + high) / 2.0f, high - low};
}

// The point of an area nearest to a point.
Vec2 NearestIn(const Rect& area, Vec2 point) { return glm::clamp(point, area.Min(), area.Max()); }

// Whether a thing beside a frame keeps clear of it, and along each way lies either within the
// frame's span or beyond it: never across the line of one of its edges, against a corner.
bool StandsApart(const Rect& thing, const Rect& frame) {
  constexpr float kClear = 0.3f;
  for (const int way : {0, 1}) {
    const bool within = thing.Min()[way] >= frame.Min()[way] + kClear &&
                        thing.Max()[way] <= frame.Max()[way] - kClear;
    const bool beyond = thing.Max()[way] <= frame.Min()[way] - kClear ||
                        thing.Min()[way] >= frame.Max()[way] + kClear;
    if (!within && !beyond) return false;
  }
  return !frame.Overlaps({thing.centre, thing.size + 2 * kClear});
}

// Whether a bubble there would lie over no unit and no side bar.
bool IsClearPlace(const Rect& bubble) {
  if (bubble.Min().x < -geometry::kSideBarsFrom || bubble.Max().x > geometry::kSideBarsFrom)
    return false;
  return std::ranges::none_of(Battle().GetAllCardsInPlay(), [&](const CardScript* unit) {
    return unit->node->IsActiveInTree() && bubble.Overlaps(unit->DrawnArea());
  });
}

// What the words of a tip speak of, beyond the move beside it and what it stands beside.
struct Spoken {
  ScriptedActionUnit unit;
  const char* card = nullptr;
  bool figure = false;
};
const std::map<std::string, std::vector<Spoken>> kAlsoSpokenOf = {
    {"Attack/Trade", {{ScriptedActionUnit::PlayerWarlord}}},
    {"Attack/Finish", {{ScriptedActionUnit::AiWarlord, nullptr, true}}},
    {"Minions/Rest", {{ScriptedActionUnit::PlayerWarlord}}},
    {"Minions/Army", {{ScriptedActionUnit::PlayerCardInHand, "tutorial_recruit"}}},
    {"Spells/Magic",
     {{ScriptedActionUnit::EnemyMinion, "tutorial_boar"},
      {ScriptedActionUnit::PlayerCardInHand, "tutorial_firebolt"}}},
    {"Keywords/Block", {{ScriptedActionUnit::EnemyMinion, "tutorial_door_guard"}}},
    {"Abilities/Fire", {{ScriptedActionUnit::AiWarlord}}},
    {"Buildings/Last", {{ScriptedActionUnit::PlayerCardInHand, "tutorial_tower"}}},
    {"Buildings/Plan",
     {{ScriptedActionUnit::AiWarlord, nullptr, true},
      {ScriptedActionUnit::EnemyMinion, "tutorial_door_guard"},
      {ScriptedActionUnit::PlayerCardInHand, "tutorial_firebolt"}}},
};

// What is read of a card in the hand: its cost, its name and the top of its face down to the name,
// as far as the next card of the fan leaves them in sight.
std::vector<Named> TopOfCardInHand(const CardScript& card) {
  const Box seen = SeenInHand(card);
  const Transform world = card.cardFrame->WorldTransform();
  float nameFoot = card.cardFrame->Size().y / 2;
  for (const Vec2 corner : BoxOf(*card.nameText))
    nameFoot = std::min(nameFoot, world.Unapply(corner).y);
  const auto down = [&](Vec2 top) { return world.Apply(Vec2(world.Unapply(top).x, nameFoot)); };
  const std::string name = card.node->name;
  std::vector<Named> read{
      {"the name of " + name, {down(seen[3]), down(seen[2]), seen[2], seen[3]}}};
  if (card.manaIcon->IsActiveInTree())
    read.push_back({"the cost of " + name, BoxOf(*card.manaIcon)});
  return read;
}

std::vector<std::pair<const CardScript*, bool>> CardsSpokenOf(const ScriptedAction& step) {
  std::vector<std::pair<const CardScript*, bool>> cards;
  const auto found = kAlsoSpokenOf.find(step.textReference);
  if (found == kAlsoSpokenOf.end()) return cards;
  for (const Spoken& spoken : found->second) {
    ScriptedActionData entry{.actingUnitType = spoken.unit};
    if (spoken.card) entry.actingUnit = GameContent::Get().FindCard(spoken.card);
    if (const CardScript* card = AiScripted::GetActingCard(Battle(), entry, true))
      cards.emplace_back(card, spoken.figure);
  }
  return cards;
}

std::vector<Named> SpokenOf(const ScriptedAction& step) {
  std::vector<Named> named;
  for (const auto& [card, figure] : CardsSpokenOf(step)) {
    if (card->IsInHand())
      std::ranges::copy(TopOfCardInHand(*card), std::back_inserter(named));
    else
      named.push_back(NameOf(*card, figure));
  }
  return named;
}

struct ShownTip {
  std::string words;
  Box area;
  const ScriptedAction* step;  // Null for the tips of the opening, which no step shows.
  // A bubble's, with the tails that it points with; none for the mascot.
  std::vector<Box> bubble;
  bool seen = true;
  bool mascotSpeaks = false;
  // The tip of the tail that the bubble points with.
  std::optional<Vec2> points;
};

// The scripted step of the current turn that the lesson waits on: the move that the hand shows.
const ScriptedAction& StepAwaited() {
  const BattleManager& battle = Battle();
  return battle.tutorial->CurrentTurnScript()
      ->scriptedActions[battle.aiScriptedmanager->actionCounter];
}

const ScriptedActionData& MoveAwaited() { return StepAwaited().scriptedActionData.front(); }

// The move that the hand is showing now, if it shows one.
const ScriptedActionData* MoveShown() {
  if (!TutorialPupil::IsPointing() || !Battle().tutorial->CurrentTurnScript()) return nullptr;
  return &MoveAwaited();
}

// The bubbles and the mascot that are showing, without the tails that point.
std::vector<ShownTip> ShownTips() {
  const BattleTutorial& tutorial = *Battle().tutorial;
  const auto stepSaying = [&](const std::string& words) -> const ScriptedAction* {
    if (const TurnScriptedData* turn = tutorial.CurrentTurnScript()) {
      for (const ScriptedAction& step : turn->scriptedActions)
        if (!step.textReference.empty() && AiScripted::TipWords(Battle(), step) == words)
          return &step;
    }
    return nullptr;
  };
  std::vector<ShownTip> tips;
  for (const TutorialTipScript* tip : {tutorial.smallTutorialTip, tutorial.tutorialTip}) {
    const std::string words = tip->tipText->GetText();
    if (!tip->waitingForClickFlag) continue;
    std::vector<Box> bubble{BoxOf(*tip->bg)};
    std::optional<Vec2> points;
    for (const Sprite* tail : {tip->leftArrow, tip->rightArrow}) {
      if (!tail->IsActiveInTree()) continue;
      bubble.push_back(BoxOf(*tail));
      points = tail->WorldTransform().Apply(Vec2(tail->Size().x / 2, 0));
    }
    tips.push_back(
        {words, BoxOf(*tip->bg), stepSaying(words), bubble, IsSeen(tip->tipText), false, points});
  }
  if (tutorial.varorizTip->waitingForClickFlag) {
    const std::string words = tutorial.varorizTip->tipText->GetText();
    tips.push_back({"the mascot", BoxOf(*tutorial.varorizTip->bg), stepSaying(words)});
    tips.push_back({words, BoxOf(*tutorial.varorizTip->textBg), stepSaying(words), {}, true, true});
  }
  return tips;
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

// A stage of the tutorial on a wide screen and on a square one.
struct StageAtShape {
  int stage, width, height;
  std::string Label() const { return fmt::format("stage {} at {}x{}", stage + 1, width, height); }
};
std::vector<StageAtShape> AtBothShapes(std::initializer_list<int> stages) {
  std::vector<StageAtShape> all;
  for (const int stage : stages) {
    all.push_back({stage, 1280, 720});
    all.push_back({stage, 1024, 768});
  }
  return all;
}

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
    // The board's character stands beside the board, not over a corner of it.
    const auto* gnome = dynamic_cast<const Sprite*>(game.Find("LessonBoard/Mascot"));
    const auto* board = dynamic_cast<const Sprite*>(game.Find("LessonBoard/Blackboard"));
    ASSERT_TRUE(gnome && board);
    EXPECT_FALSE(Overlap(BoxOf(*gnome), BoxOf(*board)));
    // So do its buttons, apart from its frame, and each level with a side of it or well past its
    // corner, not against the corner.
    for (const char* button : {"LessonBoard/Next", "LessonBoard/Replay"}) {
      const auto* face = dynamic_cast<const Sprite*>(game.Find(button)->Find("Face"));
      ASSERT_TRUE(face) << button;
      EXPECT_TRUE(StandsApart(Around(BoxOf(*face)), Around(BoxOf(*board)))) << button;
    }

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
// Whether its ability is dragged onto a target or only tapped, the words tell the newcomer of that
// one gesture, the one that the hand shows, and of no other.
TEST(Tutorial, TheLaterWarlordsCanLearnAbilitiesToo) {
  const struct Restore {
    ~Restore() { Localization::SetLanguage("en"); }
  } restore;
  const std::map<std::string, std::vector<std::string>> kDrag{{"en", {"drag"}},
                                                              {"es", {"arrastr", "arrástr"}}};
  const std::pair<const char*, const char*> kPlayers[] = {
      {"knight_warlord", "en"}, {"knight_warlord", "es"}, {"elf_warlord", "en"},
      {"elf_warlord", "es"},    {"undead_warlord", "en"}, {"watcher_warlord", "es"}};
  for (const auto& [warlord, language] : kPlayers) {
    SCOPED_TRACE(fmt::format("{} in {}", warlord, language));
    Localization::SetLanguage(language);
    TutorialRig game(warlord);
    game.Begin(4);
    int told = 0;
    game.pupil.onSight = [&] {
      const ScriptedActionData* move = MoveShown();
      if (!move || move->actionType != ScriptedActionType::ActiveAbility) return;
      const bool dragged = game.pupil.Shown().action == TutorialPointerActions::clickAndDrag;
      for (const ShownTip& tip : ShownTips()) {
        if (!tip.step || tip.words.empty()) continue;
        ++told;
        std::string words = tip.words;
        std::ranges::transform(words, words.begin(),
                               [](unsigned char c) { return std::tolower(c); });
        const bool saysDrag = std::ranges::any_of(kDrag.at(language), [&](const std::string& verb) {
          return words.find(verb) != std::string::npos;
        });
        EXPECT_EQ(saysDrag, dragged)
            << '"' << tip.words << "\" beside a hand that " << (dragged ? "drags" : "taps");
      }
    };
    game.pupil.FinishStage();
    EXPECT_GT(told, 0);
    EXPECT_EQ(Profile().tutorialStageIndex, 5);
  }
}

// Whatever the hand shows is said in words too, and no tip lies over the cards, the button or
// the panel that the move is made with, nor over what it stands beside or speaks of: wherever the
// newcomer puts the cards that go onto the field. Nor does the hand rest on a figure that the words
// are about.
TEST(Tutorial, EveryMoveIsToldInWordsBesideWhatItNames) {
  for (const int height : {720, 960}) {
    for (const float dropX : {-5.0f, 5.0f}) {
      TutorialRig game("knight_warlord", {.height = height});
      game.pupil.dropX = dropX;
      int moves = 0, read = 0;
      // Where the hand stands still, through one round of its gesture, it lies on no figure that
      // the words are about, nor on what may be read of the card in the hand that it presses: its
      // name, its text and its cost. A press where it points reaches that card.
      const auto restsClear = [&](const std::vector<Named>& named, const CardScript* pressed,
                                  const char* drawn) {
        const TutorialPointer& pointer = *Battle().tutorial->tutorialPointer;
        const auto& glove = dynamic_cast<const Sprite&>(*pointer.pointer->Find("Glove"));
        const auto onHand = [&](const Box& figure) {
          return std::ranges::any_of(ShapeOfHand(glove),
                                     [&](const Box& part) { return Overlap(part, figure); });
        };
        const auto where = [](const Box& box) {
          return fmt::format("{},{}", (box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2);
        };
        std::set<std::string> faults;  // Once each, not in every frame that it lasts.
        Vec2 was = glove.WorldPosition();
        for (double waited = 0; waited < 2.6; waited += game.frameSeconds) {
          game.Step();
          if (glove.WorldPosition() == was && glove.IsActiveInTree()) {
            const std::string hand = "the hand at " + where(BoxOf(glove));
            const Rect view = Screen::View();
            for (const Box& part : ShapeOfHand(glove))
              for (const Vec2 corner : part)
                if (!view.Contains(corner)) faults.insert(hand + " lies partly off the screen");
            for (const Named& thing : named)
              for (const Box& figure : thing.figures)
                if (onHand(figure))
                  faults.insert(hand + " rests on a figure of " + thing.what + " at " +
                                where(figure));
            for (const Named& thing : named)
              for (const Box& cost : thing.costs)
                if (RingReaches(pointer.CurrentGesture().startPos, TapRingReach(pointer), cost))
                  faults.insert(hand + ": its press rings over the cost of " + thing.what);
            if (pressed) {
              for (const Box& read : ReadOnCard(*pressed))
                if (onHand(read))
                  faults.insert(hand + " hides what is written at " + where(read) + " on the " +
                                drawn + ' ' + pressed->node->name);
              if (Collider::TopmostAt(pointer.CurrentGesture().startPos) != pressed->cardCollider)
                faults.insert(hand + ": a press there misses the " + std::string(drawn) + ' ' +
                              pressed->node->name);
              // Nor does the ring that a press sets off, as it grows, reach over the card's cost.
              if (pressed->manaIcon->IsActiveInTree() &&
                  RingReaches(pointer.CurrentGesture().startPos, TapRingReach(pointer),
                              BoxOf(*pressed->manaIcon)))
                faults.insert(hand + ": its press rings over the cost of the " +
                              std::string(drawn) + ' ' + pressed->node->name);
            }
          }
          was = glove.WorldPosition();
        }
        EXPECT_THAT(faults, testing::IsEmpty());
      };
      // A bubble beside a card in the hand points with its tail at that card, not at a neighbour
      // of the fan.
      const auto pointsAtNoOtherCard = [](const ShownTip& tip, const char* drawn) {
        if (!tip.step || !tip.points) return;
        const CardScript* card =
            CardBeside(tip.step->smallTipParams, tip.step->scriptedActionData.front());
        if (!card || !card->IsInHand()) return;
        if (const CardScript* other = OtherCardAt(*tip.points, *card))
          ADD_FAILURE() << '"' << tip.words << "\" beside the " << drawn << ' ' << card->node->name
                        << " points at " << other->node->name;
      };
      game.pupil.onSight = [&] {
        const BattleManager& battle = Battle();
        const TurnScriptedData* turn = battle.tutorial->CurrentTurnScript();
        if (!turn) return;
        SCOPED_TRACE(fmt::format("{} high, dropped at {}, stage {}, turn {}, step {}", height,
                                 dropX, Profile().tutorialStageIndex + 1, battle.turnCounter,
                                 battle.aiScriptedmanager->actionCounter));
        const auto tips = ShownTips();
        std::vector<Named> named;
        for (const ShownTip& tip : tips) {
          if (!tip.step) continue;
          ++read;
          std::ranges::copy(SpokenOf(*tip.step), std::back_inserter(named));
          std::ranges::copy(NamedBy(tip.step->smallTipParams, tip.step->scriptedActionData[0]),
                            std::back_inserter(named));
        }
        if (TutorialPupil::IsPointing()) {
          ++moves;
          EXPECT_TRUE(std::ranges::any_of(tips, [](const auto& tip) { return !tip.words.empty(); }))
              << "nothing says what to do";
          const ScriptedActionData& move = MoveAwaited();
          std::ranges::copy(NamedBy(move), std::back_inserter(named));
          const bool tapsAUnit = (move.actionType == ScriptedActionType::TapCard ||
                                  move.actionType == ScriptedActionType::ClickCard) &&
                                 move.actingUnitType != ScriptedActionUnit::PlayerCardInHand;
          if (tapsAUnit && move.actingUnit) {
            const std::string& name =
                Localization::Translate("Card_Name/" + move.actingUnit->uniqueId);
            EXPECT_TRUE(std::ranges::any_of(
                tips,
                [&](const ShownTip& tip) {
                  return std::regex_replace(tip.words, std::regex("</?b>"), "").find(name) !=
                         std::string::npos;
                }))
                << "no words name the " << name << " that the hand points at";
          }
          if (tapsAUnit) {  // On the way to it the pointer may pass over the hand.
            for (CardScript* card : battle.GetCardsInHandList(true, true, true, true, false)) {
              game.Hover(card);
              game.Run(0.5);
              for (const Named& thing : NamedBy(move))
                EXPECT_FALSE(Overlap(BoxOf(*card->cardFrame), thing.area))
                    << "the shown " << card->node->name << " covers " << thing.what;
            }
            game.Hover(Vec2(-5.5f, 4.2f));
            game.Run(0.5);
          }
          // The card to be played may be looked at first, and grows where the words are; the hand
          // follows it there.
          if (move.actionType == ScriptedActionType::PlayCard) {
            CardScript* card = AiScripted::GetActingCard(battle, move, true);
            game.Hover(card);
            game.Run(0.5);
            for (const ShownTip& tip : ShownTips()) {
              for (const Box& part : tip.bubble)
                EXPECT_FALSE(tip.seen && Overlap(part, BoxOf(*card->cardFrame)))
                    << '"' << tip.words << "\" covers the shown " << card->node->name;
              pointsAtNoOtherCard(tip, "shown");
            }
            restsClear(named, card, "shown");
            game.Hover(Vec2(-5.5f, 4.2f));
            game.Run(0.5);
          }
        }
        for (const Named& thing : named) {
          for (const ShownTip& tip : tips)
            EXPECT_FALSE(Overlap(tip.area, thing.area))
                << '"' << tip.words << "\" covers " << thing.what;
        }
        // A bubble points with its tail at the unit or the card that it stands beside, right next
        // to it, with no other unit between the two.
        for (const ShownTip& tip : tips) {
          if (!tip.step || !tip.points) continue;
          const CardScript* card =
              CardBeside(tip.step->smallTipParams, tip.step->scriptedActionData.front());
          if (!card) continue;
          std::vector<Rect> drawn{Around(NameOf(*card).area)};
          if (card->IsInHand()) drawn.push_back(card->AreaShownInHand());
          const auto apart = [&](const Rect& area) {
            return glm::distance(NearestIn(area, *tip.points), *tip.points);
          };
          const Rect& nearest = *std::ranges::min_element(drawn, {}, apart);
          EXPECT_LE(apart(nearest), 0.3f) << '"' << tip.words << "\" points " << apart(nearest)
                                          << " away from " << card->node->name;
          pointsAtNoOtherCard(tip, "small");
          const Vec2 reached = NearestIn(nearest, *tip.points);
          const Rect between{(reached + *tip.points) / 2.0f,
                             glm::abs(reached - *tip.points) + Vec2(0.02f)};
          for (const CardScript* unit : battle.GetAllCardsInPlay())
            EXPECT_FALSE(unit != card && unit->node->IsActiveInTree() &&
                         between.Overlaps(unit->DrawnArea()))
                << '"' << tip.words << "\" points at " << unit->node->name << ", not at "
                << card->node->name;
        }
        // Nor over a unit that it does not name, which the newcomer needs to see as well, unless
        // it stands beside a unit whose other side has no room either. Beside the dial and the log
        // there is no room for that once a unit stands at that end of a row.
        for (const ShownTip& tip : tips) {
          const bool atTheEnd =
              tip.step && IsOneOf(tip.step->smallTipParams.positionReference,
                                  PositionReference::EndTurn, PositionReference::Cemetery);
          if (tip.bubble.empty() || atTheEnd) continue;
          const CardScript* beside =
              tip.step ? CardBeside(tip.step->smallTipParams, tip.step->scriptedActionData.front())
                       : nullptr;
          Rect mirrored = Around(tip.area);
          if (beside) mirrored.centre.x = 2 * beside->DrawnArea().centre.x - mirrored.centre.x;
          const bool hemmedIn = beside && !beside->IsInHand() && !IsClearPlace(mirrored);
          for (const CardScript* unit : battle.GetAllCardsInPlay())
            EXPECT_FALSE(!hemmedIn && unit->node->IsActiveInTree() &&
                         Overlap(tip.area, BoxOf(unit->DrawnArea())))
                << '"' << tip.words << "\" lies over " << unit->node->name;
        }
        // The mascot speaks below the player's warlord, whose figures stay in sight.
        for (const ShownTip& tip : tips)
          for (const Box& figure : UnitOf(*battle.GetHero(true)).figures)
            EXPECT_FALSE(tip.mascotSpeaks && Overlap(tip.area, figure))
                << '"' << tip.words << "\" covers a figure of the player's warlord";
        // The mascot's words are plainly its own: their tail reaches towards it, and they are read
        // at their size, or near it. A card in the hand that they speak of is drawn in front of
        // the mascot's dusk.
        const VarorizTipScript& mascot = *battle.tutorial->varorizTip;
        for (const ShownTip& tip : tips) {
          if (!tip.mascotSpeaks) continue;
          const Sprite& tail = *mascot.speechTail;
          const Vec2 end = tail.WorldTransform().Apply(Vec2(tail.Size().x / 2, 0));
          EXPECT_LE(glm::distance(NearestIn(Around(BoxOf(*mascot.bg)), end), end), 1.0f)
              << '"' << tip.words << "\" points away from the mascot";
          EXPECT_GE(mascot.tipText->FontSize() * mascot.tipText->ShrinkFactor(), 0.4f)
              << '"' << tip.words << "\" is squeezed";
          if (!tip.step) continue;
          for (const auto& [card, figure] : CardsSpokenOf(*tip.step))
            EXPECT_FALSE(card->IsInHand() &&
                         card->cardFrame->WorldOrder() <= mascot.bgLight->WorldOrder())
                << '"' << tip.words << "\" darkens " << card->node->name;
        }
        // Nor does a bubble, or the tail that it points with, hide what a card in the hand costs.
        const auto hand = battle.GetCardsInHandList(true, true, true, true, false);
        for (const ShownTip& tip : tips)
          for (const Box& part : tip.bubble)
            for (const CardScript* card : hand)
              EXPECT_FALSE(card->manaIcon->IsActiveInTree() &&
                           Overlap(part, BoxOf(*card->manaIcon)))
                  << '"' << tip.words << "\" covers the cost of " << card->node->name;
        if (!TutorialPupil::IsPointing()) return;
        const ScriptedActionData& move = MoveAwaited();
        if (const CardScript* card = AiScripted::GetActingCard(battle, move, true);
            card && card->IsInHand())
          restsClear(named, card, "small");
        else
          restsClear(named, nullptr, "");
      };
      for (int stage = 0; stage < kStages; ++stage) {
        game.Begin(stage);
        game.pupil.FinishStage();
      }
      EXPECT_GT(moves, 30);
      EXPECT_GT(read, 40);
    }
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
      for (const ShownTip& tip : ShownTips()) {
        ++looks;
        for (const auto& [what, bar] : bars)
          EXPECT_FALSE(Overlap(tip.area, BoxOf(*bar))) << '"' << tip.words << "\" covers " << what;
      }
    };
    int units = 0;
    while (game.pupil.AwaitPointer()) {
      const ScriptedAction& step = StepAwaited();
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

// Each frame: no warlord's words lie under the sign that tells the player that the turn is theirs,
// and no tip of the lesson shows while it is there. What each says, and for how long it is seen.
class WordsAndSign : public Component {
 public:
  explicit WordsAndSign(const Node* sign) : sign(sign) {}

  std::vector<std::string> covered;
  std::map<std::string, double> seenFor;

 private:
  void OnFrame() override {
    const auto underTheSign = [&](const Box& area, float seen) {
      return sign->IsActiveInTree() && std::ranges::any_of(SwitchedOnParts(*sign), [&](auto* part) {
               const auto* picture = dynamic_cast<const Sprite*>(part);
               return picture && IsSeen(picture, seen) && Overlap(BoxOf(*picture), area);
             });
    };
    const BattleChat& chat = *Battle().chat;
    for (const BattleChat::Bubble* bubble : {&chat.playerBubble, &chat.enemyBubble}) {
      if (!bubble->group->IsActiveInTree() || !IsSeen(bubble->text)) continue;
      const auto& paper = dynamic_cast<const Sprite&>(*bubble->group->Find("Paper"));
      Look(bubble->text->GetText(), underTheSign(BoxOf(paper), 0.5f));
    }
    // The sign swings across the field: a tip waits until it has quite gone, wherever it stands.
    const BattleTutorial& tutorial = *Battle().tutorial;
    const TutorialTipScript* tips[] = {tutorial.smallTutorialTip, tutorial.tutorialTip,
                                       tutorial.varorizTip};
    for (const TutorialTipScript* tip : tips) {
      if (tip->node->IsActiveInTree() && IsSeen(tip->tipText, kFaintly))
        Look(tip->tipText->GetText(), underTheSign(BoxOf(Rect{.size = {40, 30}}), kFaintly));
    }
  }

  void Look(const std::string& words, bool underTheSign) {
    if (underTheSign)
      covered.push_back(words);
    else
      seenFor[words] += Time::Delta();
  }

  const Node* sign;
};

// Lessons one and six begin the player's turn just after the opponent has spoken: the words wait
// for the sign to go, and are then there as long as any. So do the tips that a lesson shows as the
// player's turn begins.
TEST(Tutorial, TheWordsOfAWarlordWaitForTheTurnSign) {
  for (int stage = 0; stage < kStages; ++stage) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    TutorialRig game;
    game.Begin(stage);
    game.Run(0.1);
    auto* watch = Battle().node->Add<WordsAndSign>(Battle().turns->yourTurn->node);
    game.pupil.FinishStage();
    EXPECT_THAT(watch->covered, testing::IsEmpty());
    if (stage != 0 && stage != kStages - 1) continue;
    const std::string words = stage == 0
                                  ? Battle().GetHero(false)->rawCardData->GetLocalizedIntroMsg()
                                  : Translate("TutorialData/Buildings/Guard");
    EXPECT_GE(watch->seenFor[words], 2.2) << words;
  }
}

// A newcomer who taps the warlord to read its skill, and then drags it into the attack that the
// hand shows: the attack spends the warlord, and the panel of its skill goes.
TEST(Tutorial, TheSkillPanelGoesWhenItsWarlordAttacks) {
  TutorialRig game;
  game.Begin(4);
  const BattleManager& battle = Battle();
  const ActiveSkillDisplay& panel = *battle.activeSkillDesc;
  CardScript* warlord = battle.GetHero(true);
  for (;;) {
    ASSERT_TRUE(game.pupil.AwaitPointer());
    const ScriptedActionData& move = MoveAwaited();
    if (move.actionType == ScriptedActionType::Attack &&
        move.actingUnitType == ScriptedActionUnit::PlayerWarlord)
      break;
    game.pupil.FollowPointer();
  }
  game.Tap(warlord);
  game.Run(0.5);
  ASSERT_TRUE(panel.IsShowing(warlord));
  const TutorialPointer::Gesture attack = game.pupil.Shown();
  game.Drag(attack.startPos, attack.endPos, 0.5);
  game.Run(1.5);
  EXPECT_FALSE(warlord->canAct);
  EXPECT_FALSE(panel.IsShowing(warlord));
  EXPECT_FALSE(IsSeen(panel.panel->cardFrame));
  game.pupil.FinishStage();
}

// When a lesson says to end the turn, nothing of the player's glows as ready to act: a unit that
// the warlord's ability brought onto the field has had its turn as well.
TEST(Tutorial, NothingGlowsReadyWhenTheLessonSaysToEndTheTurn) {
  for (const char* warlord : {"knight_warlord", "undead_warlord", "vampire_warlord"}) {
    SCOPED_TRACE(warlord);
    TutorialRig game(warlord);
    int ends = 0;
    game.pupil.onSight = [&] {
      const ScriptedActionData* move = MoveShown();
      if (!move || move->actionType != ScriptedActionType::EndTurn) return;
      ++ends;
      for (const CardScript* unit : Battle().GetAllCardsInPlay()) {
        if (!unit->isPlayer || !unit->abilityFrames) continue;
        const CardAbilityFrames& frames = *unit->abilityFrames;
        EXPECT_FALSE(frames.canAttackAnim.node->IsActiveInTree() ||
                     frames.canAbilityAnim.node->IsActiveInTree())
            << unit->node->name << " glows ready in stage " << Profile().tutorialStageIndex + 1
            << ", turn " << Battle().turnCounter << ", where the words say to end the turn";
      }
    };
    for (int stage = 0; stage < kStages; ++stage) {
      game.Begin(stage);
      game.pupil.FinishStage();
    }
    EXPECT_GE(ends, 6);
  }
}

// While the newcomer carries the card or aims the unit that the hand shows, the hand does not go on
// showing it over the place that the card has left. Put back, the hand shows it again.
TEST(Tutorial, TheHandWaitsWhileTheMoveItShowsIsMade) {
  for (const int stage : {0, 1}) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    TutorialRig game;
    game.Begin(stage);
    ASSERT_TRUE(game.pupil.AwaitPointer());
    game.Run(0.5);
    const auto& glove = *Battle().tutorial->tutorialPointer->pointer->Find("Glove");
    const auto gloveSeen = [&] { return glove.IsActiveInTree() && IsSeen(&glove); };
    const TutorialPointer::Gesture move = game.pupil.Shown();
    ASSERT_EQ(move.action, TutorialPointerActions::clickAndDrag);

    game.Press(move.startPos);
    game.MoveTo(move.endPos, 0.5);
    double seen = 0;
    for (double waited = 0; waited < 3; waited += game.frameSeconds) {
      game.Step();
      if (gloveSeen()) seen += game.frameSeconds;
    }
    EXPECT_EQ(seen, 0) << "the hand shows the move that is being made";
    game.MoveTo(move.startPos, 0.5);
    game.Release();
    EXPECT_TRUE(game.RunUntil(gloveSeen, 2)) << "the hand no longer shows the move";
    game.pupil.FinishStage();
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

// A card of the hand that the newcomer reads explains its figures unless the bubble waits: while
// the mascot speaks, but not beside the words on the mana, nor beside those of the move.
TEST(Tutorial, TheFiguresAreExplainedUnlessTheBubbleWaits) {
  constexpr Vec2 kEmptyCorner{-5.5f, 4.2f};
  TutorialRig game;
  game.Begin(1);
  const BattleTutorial& tutorial = *Battle().tutorial;
  const auto recruit = [] {
    for (CardScript* card : Battle().GetCardsInHandList(true, true, true, true, false))
      if (card->node->name == "tutorial_recruit") return card;
    throw RigError("The recruit is not in the hand");
  };
  const auto explained = [] {
    const TraitDefinitionDisplay& boxes = *Battle().inspector->cardToDisplayAbilities;
    return boxes.node->IsActiveInTree() &&
           std::ranges::any_of(boxes.abilitySlots,
                               [](const TraitDescItem* box) { return box->IsActiveInTree(); });
  };
  const struct {
    const char* tip;
    const TutorialTipScript* presenter;
    bool figuresExplained;
  } steps[] = {
      {"the mascot", tutorial.varorizTip, true},
      {"the bubble on the mana", tutorial.tutorialTip, false},
      {"the words of the move", tutorial.tutorialTip, false},
  };
  for (const auto& [tip, presenter, figuresExplained] : steps) {
    SCOPED_TRACE(tip);
    game.WaitUntil(tip,
                   [&] { return presenter->CanBeTappedAway() || TutorialPupil::IsPointing(); });
    // The card is read from its foot, below any words above the hand.
    const auto foot = [&] { return recruit()->node->WorldPosition() - Vec2(0, 0.5f); };
    game.WaitUntil("the recruit in its place", [&] {
      return Battle().gesture->CanDisplayHandCard(recruit()) &&
             Collider::TopmostAt(foot()) == recruit()->cardCollider;
    });
    game.Hover(foot());
    game.Run(0.5);
    ASSERT_EQ(recruit()->cardState, CardStateOptions::inHandShowing);
    ASSERT_TRUE(presenter->waitingForClickFlag);
    EXPECT_EQ(tutorial.ShowTutorialCardDescTip(), figuresExplained);
    EXPECT_EQ(explained(), figuresExplained);
    EXPECT_TRUE(IsSeen(presenter->tipText)) << "the words make way";
    game.Hover(kEmptyCorner);
    game.Run(0.5);
    EXPECT_FALSE(explained());
    if (!TutorialPupil::IsPointing()) game.Tap(kEmptyCorner);
  }
  ASSERT_TRUE(game.pupil.AwaitPointer());
  game.pupil.FinishStage();
}

bool Contains(const Sprite& part, Vec2 point) {
  const Transform transform = part.WorldTransform();
  return !transform.IsFlat() && Rect{.size = part.Size()}.Contains(transform.Unapply(point));
}

// The pointer rests where the lesson board's button was while the next stage loads and deals, and
// the newcomer clicks the tips away without moving it: the card that comes to lie under it stays in
// the hand, not raised over the warlord that the lesson begins with, until the pointer moves onto
// it.
TEST(Tutorial, ACardDealtUnderTheRestingPointerWaitsForItToMove) {
  for (const StageAtShape& next : AtBothShapes({1, 5})) {
    SCOPED_TRACE(next.Label());
    TutorialRig game("knight_warlord", {.width = next.width, .height = next.height});
    game.Begin(next.stage - 1);
    game.pupil.FinishStage();
    game.Tap("LessonBoard/Next");
    game.Step(2);
    CardScript* underThePointer = nullptr;
    std::string rose;
    for (int frame = 1; frame < 60 * 30 && !TutorialPupil::IsPointing(); ++frame) {
      game.Step();
      for (CardScript* card : Battle().GetCardsInHandList(true, true, true, true, false)) {
        if (Collider::TopmostAt(Input::PointerPosition()) == card->cardCollider)
          underThePointer = card;
        if (card->cardState == CardStateOptions::inHandShowing) rose = card->node->name;
      }
      const BattleTutorial& tutorial = *Battle().tutorial;
      const bool tipToRead = std::ranges::any_of(
          std::array<const TutorialTipScript*, 3>{tutorial.smallTutorialTip, tutorial.tutorialTip,
                                                  tutorial.varorizTip},
          [](const TutorialTipScript* tip) { return tip->CanBeTappedAway(); });
      if (frame % 45 == 0 && tipToRead) {  // Read, then clicked where the pointer is.
        InputQueue::Current().PressPointer();
        game.Step();
        game.Release();
      }
    }
    EXPECT_EQ(rose, "") << "rose under a pointer that rests";
    ASSERT_TRUE(TutorialPupil::IsPointing());
    ASSERT_TRUE(underThePointer) << "no card came to lie under the pointer";
    game.Hover(underThePointer);
    game.Step(2);
    EXPECT_EQ(underThePointer->cardState, CardStateOptions::inHandShowing);
  }
}

// Where the mascot's speech lies over the hand, a newcomer may click it twice: the click that sends
// it away and the one that follows, as it fades or once it has gone, both end on the bubble, not on
// the card under it, at every shape of the window; the card then plays as the hand shows. The lines
// about a card stand clear of the hand, so here the speech is laid over the card that the next move
// plays.
TEST(Tutorial, ClicksOnTheMascotsSpeechOverTheHandLiftNoCard) {
  struct Case {
    int stage;
    const char* card;
    int width, height;
  };
  for (const Case& when :
       {Case{1, "tutorial_recruit", 1024, 768}, Case{1, "tutorial_recruit", 1280, 720},
        Case{2, "tutorial_firebolt", 1024, 768}, Case{2, "tutorial_firebolt", 1280, 720}}) {
    SCOPED_TRACE(fmt::format("stage {}, {}x{}", when.stage + 1, when.width, when.height));
    TutorialRig game("knight_warlord", {.width = when.width, .height = when.height});
    game.Begin(when.stage);
    const BattleTutorial& tutorial = *Battle().tutorial;
    game.WaitUntil("the mascot's words", [&] { return tutorial.varorizTip->CanBeTappedAway(); });
    CardScript* card = nullptr;
    for (CardScript* inHand : Battle().GetCardsInHandList(true, true, true, true, false))
      if (inHand->node->name == when.card) card = inHand;
    ASSERT_TRUE(card);
    tutorial.varorizTip->textBg->SetWorldPosition(card->node->WorldPosition());

    // Where the speech lies over the card as it lies in the hand.
    std::optional<Vec2> onSpeech;
    const Vec2 middle = card->node->WorldPosition();
    for (float up = -1.5f; up <= 1.5f && !onSpeech; up += 0.1f) {
      const Vec2 point = middle + Vec2(0, up);
      const Collider* hit = Collider::TopmostAt(point);
      if (hit && hit->node->GetInParents<CardScript>() == card &&
          Contains(*tutorial.varorizTip->textBg, point))
        onSpeech = point;
    }
    ASSERT_TRUE(onSpeech) << "the speech lies over no part of the card";

    // As a mouse does: it comes onto the bubble a moment before it clicks.
    game.Hover(*onSpeech);
    game.Run(0.1);
    game.Hold(*onSpeech, 0.08);
    game.Run(0.2);
    game.Hold(*onSpeech, 0.08);
    game.Run(0.3);
    game.MoveTo(Vec2(3, 0), 0.5);
    game.Run(0.5);
    EXPECT_FALSE(tutorial.varorizTip->waitingForClickFlag);
    EXPECT_EQ(Battle().GetUIState(), UIstateOptions::normalBattle);
    EXPECT_NE(card->cardState, CardStateOptions::inHandMoving);

    // The hand's own gesture still plays the card.
    ASSERT_TRUE(game.pupil.AwaitPointer());
    game.pupil.FollowPointer();
    game.Run(1.5);
    EXPECT_LT(Battle().playerHand->GetIndexOfCard(card), 0) << "the card is still in the hand";
  }
}

// A newcomer reads each tip with the mouse on it, where the tip lies over the hand, and clicks it
// there when it may go: no card of the hand rises from under the tip while the pointer is on it,
// nor, while the pointer rests, once the tip has gone. Moved on the card, it rises as ever.
TEST(Tutorial, ACardUnderATipRisesOnlyOnceThePointerMovesOnIt) {
  std::set<std::string> rested;  // Of all the lessons: not every one has a tip over the hand.
  for (const StageAtShape& lesson : AtBothShapes({3, 5})) {
    SCOPED_TRACE(lesson.Label());
    TutorialRig game("knight_warlord", {.width = lesson.width, .height = lesson.height});
    game.Begin(lesson.stage);
    const auto hand = [] { return Battle().GetCardsInHandList(true, true, true, true, false); };
    const auto inHand = [&](const CardScript* card) {
      return std::ranges::count(hand(), card) > 0;
    };
    const auto risen = [&] {
      std::string names;
      for (const CardScript* card : hand())
        if (card->cardState == CardStateOptions::inHandShowing) names += card->node->name;
      return names;
    };
    // Where the tip is drawn over a card that lies in the hand and may be shown.
    const auto overTheHand = [&](const Sprite& face) -> std::optional<Vec2> {
      const Box box = BoxOf(face);
      const Vec2 low = glm::min(glm::min(box[0], box[1]), glm::min(box[2], box[3]));
      const Vec2 high = glm::max(glm::max(box[0], box[1]), glm::max(box[2], box[3]));
      for (float y = low.y + 0.1f; y < high.y; y += 0.1f) {
        for (float x = low.x + 0.1f; x < high.x; x += 0.1f) {
          const Vec2 point(x, y);
          const Collider* hit = Collider::TopmostAt(point);
          const CardScript* card = hit ? hit->node->GetInParents<CardScript>() : nullptr;
          if (card && inHand(card) && Battle().gesture->CanDisplayHandCard(card) &&
              Contains(face, point) && !Collider::IsDrawnAbove(hit->node, &face))
            return point;
        }
      }
      return std::nullopt;
    };
    game.pupil.onSight = [&] {
      const BattleTutorial& tutorial = *Battle().tutorial;
      for (TutorialTipScript* tip : std::array<TutorialTipScript*, 3>{
               tutorial.smallTutorialTip, tutorial.tutorialTip, tutorial.varorizTip}) {
        const Sprite& face = tip == tutorial.varorizTip ? *tutorial.varorizTip->textBg : *tip->bg;
        const std::optional<Vec2> onTip =
            tip->waitingForClickFlag && IsSeen(tip->tipText) ? overTheHand(face) : std::nullopt;
        if (!onTip) continue;
        const std::string words = tip->tipText->GetText();
        SCOPED_TRACE('"' + words + '"');
        rested.insert(words);
        game.MoveTo(*onTip, 0.3);
        game.Run(0.7);
        EXPECT_EQ(risen(), "") << "rose under the pointer on the tip";
        if (tip->CanBeTappedAway()) {
          game.Tap(*onTip);
          game.Run(2);
          EXPECT_EQ(risen(), "") << "rose under the pointer that rests where the tip was";
          const Collider* hit = Collider::TopmostAt(*onTip);
          CardScript* under = hit ? hit->node->GetInParents<CardScript>() : nullptr;
          if (under && inHand(under) && Battle().gesture->CanDisplayHandCard(under)) {
            game.MoveTo(*onTip + Vec2(0.1f, 0), 0.1);
            EXPECT_EQ(under->cardState, CardStateOptions::inHandShowing);
          }
        }
        game.MoveTo(Vec2(-5.5f, 4.2f), 0.3);
        game.Run(0.3);
        return;
      }
    };
    game.pupil.FinishStage();
  }
  EXPECT_THAT(rested, testing::Not(testing::IsEmpty())) << "no tip lay over the hand";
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
// click and then carries it, or who first looks at the card and then drags it, on a quick machine
// or a slow one: the words of the move stay beside the hand until it is made, and go with it, for
// good.
TEST(Tutorial, TheWordsOfAMoveStayUntilItIsMade) {
  constexpr Vec2 kEmptyCorner{-5.5f, 4.2f};
  struct Way {
    bool looksFirst;
    float frameSeconds;
  };
  for (const auto& [stage, way] : {std::pair{0, Way{false, 1 / 30.0f}},
                                   {1, {false, 1 / 30.0f}},
                                   {1, {true, 0.15f}},
                                   {2, {false, 1 / 30.0f}},
                                   {2, {true, 1 / 30.0f}},
                                   {3, {true, 0.15f}},
                                   {5, {true, 0.1f}}}) {
    SCOPED_TRACE(fmt::format("stage {}, {}, frames of {:.3f} s", stage + 1,
                             way.looksFirst ? "looked at first" : "clicked", way.frameSeconds));
    // The tip's check every 0.1 s, its fade, and a frame's worth of rounding.
    const double wordsFadeWithin = 0.35 + way.frameSeconds;
    TutorialRig game;
    game.frameSeconds = way.frameSeconds;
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

      const ScriptedActionType move = MoveAwaited().actionType;
      const TutorialPointer::Gesture gesture = game.pupil.Shown();
      const Vec2 halfway = (gesture.startPos + gesture.endPos) / 2.0f;
      if (move == ScriptedActionType::PlayCard && way.looksFirst) {  // Grown, then dragged.
        game.Hover(gesture.startPos);
        game.Run(1);
        const TutorialPointer::Gesture shown = game.pupil.Shown();
        game.Press(shown.startPos);
        game.MoveTo((shown.startPos + shown.endPos) / 2.0f, 0.3);
        game.MoveTo(shown.endPos, 0.3);
        game.Release();
      } else if (move == ScriptedActionType::PlayCard) {  // Clicked up, carried and clicked down.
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
      // They fade at once, while the move plays out, on whichever presenter said them, and once
      // gone, or faded a little, they are not seen again.
      double lingered = 0;
      float faintest = 1;
      std::vector<std::string> seen;
      for (double waited = 0; waited < 1.5; waited += game.frameSeconds) {
        const BattleTutorial& tutorial = *Battle().tutorial;
        float alpha = 0;
        for (const TutorialTipScript* shown : std::array<const TutorialTipScript*, 3>{
                 tutorial.smallTutorialTip, tutorial.tutorialTip, tutorial.varorizTip}) {
          if (!shown->IsActiveInTree() || shown->tipText->GetText() != words) continue;
          float drawn = 1;
          for (const Node* node = shown->tipText; node; node = node->Parent())
            drawn *= node->Alpha();
          alpha = std::max(alpha, drawn);
        }
        if (alpha > kFaintly) lingered += game.frameSeconds;
        seen.push_back(fmt::format("{:.2f}", alpha));
        EXPECT_LE(alpha, faintest + 0.01f)
            << "the words come back after their move: " << fmt::format("{}", fmt::join(seen, " "));
        faintest = std::min(faintest, alpha);
        game.Step();
      }
      EXPECT_LE(lingered, wordsFadeWithin)
          << "the words linger after their move: " << fmt::format("{}", fmt::join(seen, " "));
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
  EXPECT_TRUE(game.IsOn(Label("Skip or sign in")));
  EXPECT_FALSE(Battle().hud->skipTutorialButton->pressedState());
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
  // The last lesson offers no skip: its button is greyed out, and the words by the gear say only
  // what can be done.
  EXPECT_FALSE(game.IsOn(Label("Skip or sign in")));
  EXPECT_TRUE(game.IsOn(Label(Translate("Battle/Settings/Login"))));
  game.ChooseInSettings("Skip");
  const auto& skip = *Battle().hud->skipTutorialButton;
  EXPECT_TRUE(skip.inactiveState());
  EXPECT_TRUE(IsSeen(skip.inactiveSprite));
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

// The back key while a lesson is still being set out leaves it as the sign-in button does, for the
// sign-in page, where a second press closes the game. Nothing is lost on the way: the next start
// begins the lesson that was left, with the warlord that was chosen.
TEST(Tutorial, TheBackKeyBeforeTheFirstTurnLeavesAndTheNextStartBeginsTheLessonAgain) {
  for (const int stage : {0, 1}) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    GameRig game;
    game.WaitForScene("LoginMenu");
    game.Tap("Play");
    game.WaitForScene("Battle");
    game.Step();
    const RawCardScript* warlord = Profile().currentHero()->cardScript;
    if (stage > 0) {
      TutorialPupil(game).FinishStage();
      game.Tap("LessonBoard/Next");
      game.Step(2);
    }

    game.Run(1);
    ASSERT_TRUE(Battle().IsTutorial());
    ASSERT_TRUE(Battle().IsBattleNotBegun());
    game.PressKey(Key::Back);
    game.WaitForScene("LoginMenu", 3);
    game.Step();
    EXPECT_TRUE(game.IsOn("Username"));
    EXPECT_TRUE(game.IsOn("Password"));
    EXPECT_FALSE(game.QuitRequested());
    game.PressKey(Key::Back);
    EXPECT_TRUE(game.QuitRequested());

    game.Restart();
    game.WaitForScene("Battle");
    game.Step();
    EXPECT_TRUE(Battle().IsTutorial());
    EXPECT_EQ(Profile().tutorialStageIndex, stage);
    EXPECT_EQ(Profile().currentHero()->cardScript, warlord);
    EXPECT_FALSE(Profile().tutorialCompletedFlag);
  }
}

// The settings can be opened while the hand points and a tip waits, in every lesson: the popup's
// shade lies over them both, and over the mascot, and they are back as they were once it closes.
TEST(Tutorial, TheSettingsStandAboveTheTipsAndTheHand) {
  for (int stage = 0; stage < kStages; ++stage) {
    SCOPED_TRACE(fmt::format("stage {}", stage + 1));
    TutorialRig game;
    game.Begin(stage);
    ASSERT_TRUE(game.pupil.AwaitPointer());
    game.Run(1);
    game.Tap("SettingsButton");
    game.Run(0.5);
    const Node& shade = *game.Find<Shade>("SettingsPopupShade")->shade;
    int drawn = 0;
    const BattleTutorial& tutorial = *Battle().tutorial;
    for (const Node* guide : {tutorial.smallTutorialTip->node, tutorial.tutorialTip->node,
                              tutorial.varorizTip->node, tutorial.tutorialPointer->node}) {
      for (const Node* part : SwitchedOnParts(*guide)) {
        if (!dynamic_cast<const Visual*>(part)) continue;
        ++drawn;
        EXPECT_TRUE(Collider::IsDrawnAbove(&shade, part)) << guide->name << '/' << part->name;
      }
    }
    EXPECT_GT(drawn, 0);
    game.Tap("SettingsPopup/Close");
    game.Run(0.5);
    EXPECT_TRUE(TutorialPupil::IsPointing());
    game.pupil.FinishStage();
  }
}

// Words that a tap would send away are still there once the settings close: a press on the popup
// or on its shade over the words is the popup's. Nor does their time run out unread under the
// popup, however long it stays open: it goes on from where it was once the popup closes. (A press
// on the gear is a tap like any other, which sends the words away once they may go; pressed as they
// come, it only opens the settings.)
TEST(Tutorial, PressesInTheSettingsLeaveTheTipUnderThem) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "opened with the back key" : "opened with the gear");
    TutorialRig game;
    game.Begin(5);
    const VarorizTipScript& mascot = *Battle().tutorial->varorizTip;
    if (byKey) {
      game.WaitUntil("the mascot's words", [&] { return mascot.CanBeTappedAway(); });
    } else {
      game.WaitUntil("the mascot's words", [&] {
        return mascot.waitingForClickFlag && IsSeen(mascot.tipText, kFaintly);
      });
      ASSERT_FALSE(mascot.CanBeTappedAway());
    }
    const std::string words = mascot.tipText->GetText();
    byKey ? game.PressKey(Key::Back) : game.Tap("SettingsButton");
    game.Run(0.5);
    ASSERT_TRUE(game.IsOn("SettingsPopup"));
    // The mascot itself, at the foot of the screen, lies under the shade beside the popup: its
    // speech may stand where the popup's buttons are.
    game.Tap(mascot.bg->WorldPosition());
    game.Tap("SettingsPopup/Music");
    game.Tap("SettingsPopup/Music");
    game.Run(30);  // Far longer than the words are shown for.
    byKey ? game.PressKey(Key::Back) : game.Tap("SettingsPopup/Close");
    game.Run(0.5);
    EXPECT_FALSE(game.IsOn("SettingsPopup"));
    EXPECT_TRUE(mascot.waitingForClickFlag) << "the words ran out under the settings";
    EXPECT_EQ(mascot.tipText->GetText(), words);
    EXPECT_TRUE(IsSeen(mascot.tipText));
    // And then they are read for the rest of their time, which runs out as before.
    EXPECT_TRUE(game.RunUntil([&] { return !mascot.waitingForClickFlag; }, 15));
    game.pupil.FinishStage();
  }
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
        for (const std::string* term : {&step.textReference, &step.untargetedTextReference}) {
          if (term->empty()) continue;
          for (const Language& language : Localization::Languages())
            EXPECT_TRUE(Localization::HasTerm(language.code, "TutorialData/" + *term))
                << *term << " in " << language.name;
        }
      }
    }
  }
}

// The lessons speak of what stands on the field in the game's own words: a unit is anything that
// acts there, the warlord too, and a minion is the kind of unit that a card brings. Each word is
// shown in bold where a newcomer first reads it, in every language.
TEST(Tutorial, TheWordsForTheFieldAreIntroducedWhereTheyAreFirstRead) {
  const std::map<std::string, std::vector<std::string>> kWords = {{"en", {"unit", "minion"}},
                                                                  {"es", {"unidad", "esbirro"}}};
  const auto lessons = LoadContent<Json>("tutorial/lessons.json");
  const auto stages = AuthoredTutorialStages();
  ASSERT_EQ(stages.size(), lessons.size());
  for (const auto& [code, words] : kWords) {
    std::vector<std::string> read;  // In the order in which a newcomer reads them.
    for (std::size_t i = 0; i < stages.size(); ++i) {
      for (const TurnScriptedData& turn : stages[i]->turnScriptedData)
        for (const ScriptedAction& step : turn.scriptedActions)
          for (const std::string* term : {&step.textReference, &step.untargetedTextReference})
            if (!term->empty()) read.push_back("TutorialData/" + *term);
      read.push_back("TutorialLesson/" + lessons[i].at("id").get<std::string>() + "/Text");
    }
    for (const std::string& word : words) {
      const std::regex said("(<b>)?\\b" + word + "(s|es)?\\b", std::regex::icase);
      const auto first = std::ranges::find_if(read, [&](const std::string& term) {
        return std::regex_search(Localization::TranslateIn(code, term), said);
      });
      ASSERT_NE(first, read.end()) << '"' << word << "\" is never said in " << code;
      std::smatch found;
      const std::string& line = Localization::TranslateIn(code, *first);
      std::regex_search(line, found, said);
      EXPECT_TRUE(found[1].matched) << '"' << word << "\" is first read unexplained in " << *first
                                    << " (" << code << "): " << line;
    }
  }
}

}  // namespace
}  // namespace sb
