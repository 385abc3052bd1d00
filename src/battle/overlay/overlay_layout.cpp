#include "battle/battle_manager.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/overlay/tip_prebattle.h"
#include "board/player_manager.h"
#include "cards/model/raw_card_script.h"
#include "menu/kit/kit.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"

namespace sb {
namespace {

// A door reaches from the seam to beyond the tallest view.
constexpr Vec2 kDoorSize{9.1f, 13.8f};
constexpr float kFaceX = 4.45f;
constexpr Vec2 kPortraitAt{0, 1.05f};
constexpr Vec2 kPortraitSize{3.5f, 4.1f};

// `side` is -1 for the player's door and 1 for the opponent's.
Node* AddDoor(Node* parent, const char* name, float side) {
  Node* door = kit::AddGroup(parent, name);
  door->SetObjectLayer(kAboveShadeLayer);
  door->SetSortingLayer(SortingLayer::Interface);

  Sprite* planks = kit::AddPicture(door, "Planks",
                                   {.at = {side * kDoorSize.x / 2, 0},
                                    .size = kDoorSize,
                                    .picture = "battle/door",
                                    .fit = Fit::Stretch});
  planks->SetScale({side, 1});
  planks->Add<Collider>(kDoorSize);
  return door;
}

Node* AddFlare(Node* door) {
  Sprite* flare = kit::AddPicture(
      door, "Flare",
      {.size = {2.4f, 22}, .picture = "ui/halo", .fit = Fit::Stretch, .tint = theme::kGold});
  flare->SetBlend(Blend::Add);
  flare->SetActive(false);
  return flare;
}

Node* AddResultMark(Node* face, const char* name, const char* term, Color tint) {
  Text* mark = kit::AddLabel(face, name,
                             {.at = {0, 4.05f},
                              .size = {6, 0},
                              .term = term,
                              .role = Role::Label,
                              .fontSize = 1,
                              .tint = tint});
  mark->SetActive(false);
  return mark;
}

DoorFace AddFace(Node* face) {
  DoorFace parts;
  parts.banner = kit::AddPicture(face, "Banner",
                                 {.at = {0, 2.3f},
                                  .size = {4.9f, 9.4f},
                                  .picture = "battle/door_banner",
                                  .fit = Fit::Stretch,
                                  .tint = theme::kMuted});
  parts.heroHolder = kit::AddGroup(face, "Warlord", kPortraitAt);
  parts.heroSprite = kit::AddPortrait(parts.heroHolder, "Portrait", {.size = kPortraitSize});

  Sprite* plate = kit::AddPanel(
      face, "NamePlate", {.at = {0, -1.55f}, .size = {5.6f, 0.9f}, .kind = PanelKind::Plate});
  parts.name =
      kit::AddLabel(plate, "Name", {.size = {5.1f, 0}, .role = Role::Title, .fontSize = 0.48f});
  parts.rank = BuildRankDisplay(face, "Rank", {-0.7f, -2.75f});
  parts.rank->SetActive(false);
  parts.victory = AddResultMark(face, "Victory", "Battle/Result/Victory", theme::kGold);
  parts.defeat = AddResultMark(face, "Defeat", "Battle/Result/Defeat", theme::kBad);
  return parts;
}

void AddChooser(Node* face, EnemyPrebattleScript* overlay) {
  Node* items = overlay->practiceItems = kit::AddGroup(face, "Chooser");
  items->SetActive(false);
  kit::AddLabel(items, "Prompt",
                {.at = {0, 3.95f},
                 .size = {7.5f, 0},
                 .term = "Battle/Prebattle/ChooseOpponent",
                 .role = Role::Title,
                 .fontSize = 0.56f});
  overlay->leftArrow = kit::AddButton(items, "PreviousEnemy",
                                      {.at = {-3.1f, kPortraitAt.y},
                                       .kind = ButtonKind::ArrowLeft,
                                       .onClick = {overlay, "PreviousEnemy"}})
                           ->node;
  overlay->rightArrow = kit::AddButton(items, "NextEnemy",
                                       {.at = {3.1f, kPortraitAt.y},
                                        .kind = ButtonKind::ArrowRight,
                                        .onClick = {overlay, "NextEnemy"}})
                            ->node;
  overlay->practiceSelectButton =
      kit::AddButton<ClickButtonNavigation>(items, "SelectEnemy",
                                            {.at = {0, -3.3f},
                                             .size = {3.8f, 1.1f},
                                             .term = "Battle/Prebattle/Fight",
                                             .icon = Icon::Swords,
                                             .kind = ButtonKind::Primary,
                                             .onClick = {overlay, "SelectEnemy"}});
}

void AddSearch(Node* face, EnemyPrebattleScript* overlay) {
  Node* items = overlay->rankedItems = kit::AddGroup(face, "Search", kPortraitAt);
  items->SetActive(false);
  kit::AddHalo(items, "Glow", {.size = 5, .tint = theme::kGold.WithAlpha(0.5f)});
  overlay->pendulum = kit::AddGroup(items, "Pendulum", {0, 1.7f});
  kit::AddPicture(overlay->pendulum, "Blade",
                  {.at = {0, -1.55f}, .size = {1.6f, 3.7f}, .picture = "battle/pendulum"});

  constexpr Vec2 kTipSize{7.2f, 1.6f};
  auto* tips = overlay->tipPrebattle = kit::AddGroup(face, "Tips", {0, -3.6f})->Add<TipPrebattle>();
  tips->node->Add<Collider>(kTipSize);
  tips->bg = kit::AddPanel(tips->node, "Paper", {.size = kTipSize, .kind = PanelKind::Parchment});
  tips->tipText =
      kit::AddLabel(tips->node, "Tip", {.size = kTipSize - Vec2(0.7f, 0.4f), .role = Role::Ink});
  tips->SetActive(false);
}

void AddRewards(Node* face, EnemyPrebattleScript* overlay) {
  overlay->playerDefeatOverlay =
      kit::AddPicture(face, "DefeatStamp",
                      {.at = kPortraitAt, .size = kPortraitSize, .picture = "battle/defeat_stamp"});
  overlay->playerDefeatOverlay->SetActive(false);

  Node* rank = overlay->playerFace.rank->node;
  overlay->playerPreBattleRatingDif = kit::AddLabel(
      rank, "RatingChange",
      {.at = {2.2f, 0}, .role = Role::Number, .fontSize = 0.5f, .align = Align::Left});
  overlay->playerPreBattleGemsRewardValue =
      kit::AddCounter(rank, "Gems", {.at = {-1.9f, 0}, .size = {1.9f, 0.66f}, .icon = Icon::Gem});
  overlay->playerPreBattleGemsRewardValue->Parent()->SetActive(false);
  overlay->tipCantLoseRank = kit::AddLabel(rank, "CantLoseRank",
                                           {.at = {-2, 0},
                                            .size = {2.6f, 1.1f},
                                            .term = "Battle/Result/CantLoseRank",
                                            .role = Role::Label,
                                            .fontSize = 0.27f});
  overlay->tipCantLoseRank->SetActive(false);

  Node* xp = overlay->xpHolder = kit::AddGroup(face, "Experience", {0, -4.05f});
  xp->SetActive(false);
  overlay->levelBar = BuildLevelBar(xp, "LevelBar", {{0.3f, 0}, {4.9f, 0.5f}});
  overlay->levelBubble =
      kit::AddPicture(xp, "Level", {.at = {-2.4f, 0}, .size = {1, 1}, .picture = "ui/round_green"});
  overlay->levelText = kit::AddLabel(overlay->levelBubble, "Number", {.role = Role::Number});
  overlay->xpBoostIcon = kit::AddLabel(
      xp, "Boost", {.at = {3.2f, 0}, .text = "×2", .role = Role::Number, .tint = theme::kMana});
  overlay->xpBoostIcon->SetActive(false);
}

}  // namespace

void DoorFace::Show(const RawCardScript* warlord, const std::string& sideName) const {
  heroHolder->SetActive(true);
  heroSprite->SetPicture(warlord ? warlord->cardSprite : Picture("battle/stranger"));
  banner->SetTint(warlord ? theme::ArmyColor(warlord->cardArmy) : theme::kMuted);
  name->SetPlainText(sideName);
}

EnemyPrebattleScript* BuildPrebattleOverlay(Node* parent, BattleManager* manager) {
  BuildScope scope;
  Node* playerDoor = AddDoor(parent, "PlayerDoor", -1);
  Node* enemyDoor = AddDoor(parent, "EnemyDoor", 1);
  Node* playerSide = kit::AddGroup(playerDoor, "Face", {-kFaceX, 0});
  Node* enemySide = kit::AddGroup(enemyDoor, "Face", {kFaceX, 0});

  auto* overlay = enemyDoor->Add<EnemyPrebattleScript>();
  overlay->manager = manager;
  overlay->playerPrebattle = playerDoor;
  overlay->playerFace = AddFace(playerSide);
  overlay->enemyFace = AddFace(enemySide);
  manager->playerManager->namePreBattle = overlay->playerFace.name;
  manager->playerManager->fullHero = overlay->playerFace.heroSprite;
  AddChooser(enemySide, overlay);
  AddSearch(enemySide, overlay);
  AddRewards(playerSide, overlay);

  // The boss sits on the seam and leaves with the opponent's door.
  Sprite* boss =
      kit::AddPicture(enemyDoor, "Boss",
                      {.at = {0, kPortraitAt.y}, .size = {1.7f, 1.7f}, .picture = "battle/coin"});
  kit::AddPicture(boss, "Swords",
                  {.size = {0.9f, 0.9f}, .picture = Icon::Swords, .tint = Color::Hex(0x8a5a14)});
  overlay->flares = {AddFlare(playerDoor), AddFlare(enemyDoor)};
  overlay->exitPrebattleButton =
      kit::AddButton<ClickButtonNavigation>(playerDoor, "ExitPrebattle",
                                            {.at = kit::TopLeft(0.8f, 0.8f),
                                             .kind = ButtonKind::Back,
                                             .onClick = {overlay, "ClickExitPreBattle"}});
  return overlay;
}

}  // namespace sb
