/*
 * Assembles the two doors and everything on them, and stores in the overlay script the pointers
 * that its later stages switch, fade and move. BuildPrebattleOverlay makes the door nodes first,
 * puts the script on the opponent's door, then gives each door a face and its extras. The player's
 * side gets the verdict, the rating change and the experience; the opponent's gets the chooser,
 * the search, the tips and the hint to continue. Most extras start hidden, and the stage that
 * needs one switches it on. The faces have to exist before the extras, because the rating change
 * hangs from the player's rank display.
 */
#include "battle/battle_manager.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/overlay/tip_prebattle.h"
#include "board/player_manager.h"
#include "menu/kit/kit.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"

namespace sb {
namespace {

// A door reaches from the seam to beyond the tallest view.
constexpr Vec2 kDoorSize{9.1f, 13.8f};
// Half of the door's width of 9.1, which centres a face on its planks.
constexpr float kFaceX = 4.55f;
constexpr Vec2 kPortraitAt = DoorFace::kPortraitAt;
constexpr float kFootY = -3.95f;  // The line of the button, the tips and the experience.
constexpr int kAboveFace = 4;

// Groups made here stay invisible until a stage activates them, as SetupPracticeBattle does with
// the chooser. Orders are compared with those that BuildDoorFace gives: 2 for the portrait, 3 for
// the name plate, the result marks and the rank.
Node* AddHiddenGroup(Node* parent, const char* name, Vec2 at, int order) {
  Node* group = kit::AddGroup(parent, name, at);
  group->SetOrder(order);
  group->SetActive(false);
  return group;
}

// `side` is -1 for the player's door and 1 for the opponent's.
Node* AddDoor(Node* parent, const char* name, float side) {
  // The door's own node stays on the seam and only the planks are shifted by half their width. For
  // the player, side is -1, so the planks are centred at -4.55 and reach from -9.1 to 0. That is
  // why x = 0 means shut for both doors.
  Node* door = kit::AddGroup(parent, name);
  door->SetObjectLayer(kAboveShadeLayer);
  door->SetSortingLayer(SortingLayer::Interface);

  Sprite* planks = kit::AddPicture(door, "Planks",
                                   {.at = {side * kDoorSize.x / 2, 0},
                                    .size = kDoorSize,
                                    .picture = "doors/door",
                                    .fit = Fit::Stretch});
  // A horizontal scale of -1 mirrors the planks on the player's side, so one picture serves both
  // doors.
  planks->SetScale({side, 1});
  planks->Add<Collider>(kDoorSize);
  return door;
}

Node* AddFlare(Node* door) {
  Node* flare = AddHiddenGroup(door, "Flare", {}, 1);
  flare->AddChild<Particles>("Sparks", Effect("doors/flare"));
  return flare;
}

// It sits on the seam and leaves with the opponent's door.
void AddBoss(Node* door) {
  Sprite* boss = kit::AddPicture(
      door, "Boss", {.at = {0, kPortraitAt.y}, .size = {1.9f, 1.9f}, .picture = "doors/boss"});
  boss->SetOrder(kAboveFace);
  kit::AddLabel(boss, "Versus",
                {.size = {1, 0}, .term = "Battle/Prebattle/Versus", .role = Role::Title});
}

void AddChooser(Node* face, EnemyPrebattleScript* overlay) {
  Node* items = overlay->practiceItems = AddHiddenGroup(face, "Chooser", {}, kAboveFace);
  kit::AddRibbon(items, "Prompt",
                 {.at = {0, 4.2f}, .size = {7.4f, 1}, .term = "Battle/Prebattle/ChooseOpponent"});

  // The handler's name is also used as the button's node name. It has to match an entry in
  // GetHandlers, so renaming a method means changing both places.
  const auto addArrow = [&](const char* handler, float side, ButtonKind kind) {
    const kit::ButtonOptions options{
        .at = {side * 2.8f, kPortraitAt.y}, .kind = kind, .onClick = {overlay, handler}};
    return kit::AddButton(items, handler, options)->node;
  };
  // Both arrows are kept because ShowPracticeOption hides the one that would lead past an end of
  // the list.
  overlay->leftArrow = addArrow("PreviousEnemy", -1, ButtonKind::ArrowLeft);
  overlay->rightArrow = addArrow("NextEnemy", 1, ButtonKind::ArrowRight);
  kit::AddButton(items, "SelectEnemy",
                 {.at = {0, kFootY + 0.2f},
                  .size = {3.8f, 1.1f},
                  .term = "Battle/Prebattle/Fight",
                  .icon = Icon::Swords,
                  .kind = ButtonKind::Primary,
                  .onClick = {overlay, "SelectEnemy"}});
}

void AddSearch(Node* face, EnemyPrebattleScript* overlay) {
  Node* items = overlay->rankedItems = AddHiddenGroup(face, "Search", kPortraitAt, 1);
  kit::AddPicture(items, "Dial", {.size = {4.2f, 4.2f}, .picture = "doors/dial"});
  items->AddChild<Particles>("Mist", Effect("doors/mist"));
  // The script rotates this group, not the blade. The blade is 3.7 long and centred 1.55 below the
  // group, so it reaches from 0.3 above the pivot to 3.4 below it and swings from near its upper
  // end.
  overlay->pendulum = kit::AddGroup(items, "Pendulum", {0, 1.95f});
  kit::AddPicture(overlay->pendulum, "Blade",
                  {.at = {0, -1.55f}, .size = {1.6f, 3.7f}, .picture = "doors/pendulum"});
}

TipPrebattle* AddTips(Node* face) {
  constexpr Vec2 kSize{7.4f, 1.55f};
  auto* tips = AddHiddenGroup(face, "Tips", {0, kFootY + 0.1f}, kAboveFace)->Add<TipPrebattle>();
  // The collider covers the full size of the open paper and is what lets a press reach
  // TipPrebattle, which answers with another tip.
  tips->node->Add<Collider>(kSize);
  // The paper is drawn at its open size, which a wider scale would carry off the screen.
  tips->openBgWidth = 1;
  tips->bg = kit::AddPanel(tips->node, "Paper", {.size = kSize, .kind = PanelKind::Parchment});
  tips->tipText =
      kit::AddLabel(tips->node, "Tip", {.size = kSize - Vec2(0.7f, 0.35f), .role = Role::Ink});
  return tips;
}

void AddVerdict(Node* face, EnemyPrebattleScript* overlay) {
  Node* glory = overlay->playerGlory = AddHiddenGroup(face, "Glory", kPortraitAt, 0);
  glory->AddChild<Particles>("Rays", Effect("doors/glory"));
  glory->AddChild<Particles>("Gold", Effect("doors/gold_rain"))->SetOrder(2);

  // Order 3 lays the stamp over the portrait, which has order 2, while the glory group at 0 stays
  // behind it.
  Node* stamp = overlay->playerDefeatOverlay = AddHiddenGroup(face, "DefeatStamp", kPortraitAt, 3);
  kit::AddPicture(stamp, "Claws", {.size = {3.7f, 4.3f}, .picture = "doors/defeat_stamp"});
}

// These labels are children of the rank display, so they are hidden and shown with it and share
// its scale of 1.2: an offset of 2.15 here is 2.58 on the face.
void AddRatingChange(Node* rank, EnemyPrebattleScript* overlay) {
  overlay->playerPreBattleRatingDif =
      kit::AddLabel(rank, "RatingChange",
                    {.at = {2.15f, 0}, .size = {1, 0}, .role = Role::Number, .align = Align::Left});
  overlay->playerPreBattleGemsRewardValue =
      kit::AddCounter(rank, "Gems", {.at = {-1.75f, 0}, .size = {1.7f, 0.62f}, .icon = Icon::Gem});
  // The counter's text is what was stored, so its parent is switched off to take the gem icon
  // along. ShowRatingChange switches the same parent.
  overlay->playerPreBattleGemsRewardValue->Parent()->SetActive(false);
  overlay->tipCantLoseRank = kit::AddLabel(rank, "CantLoseRank",
                                           {.at = {-1.8f, -0.05f},
                                            .size = {2.3f, 0.85f},
                                            .term = "Battle/Result/CantLoseRank",
                                            .role = Role::Label,
                                            .fontSize = 0.26f});
  overlay->tipCantLoseRank->SetActive(false);
}

void AddExperience(Node* face, EnemyPrebattleScript* overlay) {
  // The bar runs from 0.3 - 2.6 = -2.3 to 2.9. The level bubble, with a rim 1.08 wide around -2.6,
  // covers its left end, and the boost label at 3.35 stands just past its right end.
  constexpr Rect kBar{{0.3f, 0}, {5.2f, 0.56f}};
  constexpr Vec2 kBubbleAt{-2.6f, 0};

  Node* xp = overlay->xpHolder =
      AddHiddenGroup(face, "Experience", {0, kFootY - 0.25f}, kAboveFace);
  overlay->levelBar = BuildLevelBar(xp, "LevelBar", kBar);
  kit::AddLabel(xp, "Caption",
                {.at = kBar.centre,
                 .size = {4, 0},
                 .term = "Battle/Result/Experience",
                 .role = Role::Label,
                 .fontSize = 0.3f});

  Node* level = kit::AddGroup(xp, "Level", kBubbleAt);
  overlay->levelBubble = kit::AddPicture(level, "Bubble", {.picture = "ui/disc"});
  kit::AddPicture(level, "Rim", {.size = {1.08f, 1.08f}, .picture = "ui/frame_round"});
  overlay->levelText = kit::AddLabel(level, "Number", {.role = Role::Number, .fontSize = 0.52f});

  overlay->xpBoostIcon = kit::AddLabel(
      xp, "Boost", {.at = {3.35f, 0}, .text = "×2", .role = Role::Number, .tint = theme::kMana});
  overlay->xpBoostIcon->SetActive(false);
}

Node* AddContinueHint(Node* face) {
  // The hint shares the foot of the opponent's door with the fight button and the tips.
  // ClearPrebattle puts those away before the result is shown.
  Node* hint = AddHiddenGroup(face, "ContinueHint", {0, kFootY - 0.25f}, kAboveFace);
  kit::AddLabel(hint, "Words",
                {.size = {5, 0}, .term = "Battle/Result/Continue", .role = Role::Label});
  return hint;
}

}  // namespace

EnemyPrebattleScript* BuildPrebattleOverlay(Node* parent, BattleManager* manager) {
  BuildScope scope;
  Node* playerDoor = AddDoor(parent, "PlayerDoor", -1);
  Node* enemyDoor = AddDoor(parent, "EnemyDoor", 1);
  Node* playerSide = kit::AddGroup(playerDoor, "Face", {-kFaceX, 0});
  // Each face is a child of its door, so moving a door node carries along everything that was
  // built on it.
  Node* enemySide = kit::AddGroup(enemyDoor, "Face", {kFaceX, 0});
  // The light of a victory falls on both doors.
  playerSide->SetOrder(1);

  auto* overlay = enemyDoor->Add<EnemyPrebattleScript>();
  overlay->manager = manager;
  overlay->playerPrebattle = playerDoor;
  // One flare hangs from each door at its origin, which is the seam while the doors are shut.
  // StartFlares and HideFlares switch the pair together.
  overlay->flares = {AddFlare(playerDoor), AddFlare(enemyDoor)};
  AddBoss(enemyDoor);

  overlay->playerFace = BuildDoorFace(playerSide);
  // The player manager receives pointers to the same label and sprite that the face holds, so a
  // change made through either shows on the door. This has to come after BuildDoorFace, which
  // creates them.
  manager->playerManager->namePreBattle = overlay->playerFace.name;
  manager->playerManager->fullHero = overlay->playerFace.heroSprite;
  AddVerdict(playerSide, overlay);
  AddRatingChange(overlay->playerFace.rank->node, overlay);
  AddExperience(playerSide, overlay);
  overlay->exitPrebattleButton =
      kit::AddButton<ClickButtonNavigation>(playerDoor, "ExitPrebattle",
                                            {.at = kit::TopLeft(0.8f, 0.8f),
                                             .kind = ButtonKind::Back,
                                             .onClick = {overlay, "ClickExitPreBattle"}});

  overlay->enemyFace = BuildDoorFace(enemySide);
  AddChooser(enemySide, overlay);
  AddSearch(enemySide, overlay);
  overlay->tipPrebattle = AddTips(enemySide);
  overlay->continueHint = AddContinueHint(enemySide);
  return overlay;
}

}  // namespace sb
