/*
 * Builds what one side shows apart from its cards: a mana panel with two numbers and a grid of
 * gems, and a name label. BuildSide creates the PlayerManager under one parent and hangs the panel
 * and the name on the side bar, then links them to the component, which later updates them through
 * those pointers.
 */
#include "board/board_geometry.h"
#include "board/mana_manager.h"
#include "board/player_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr int kGemColumns = 5;
constexpr int kGemRows = 2;
constexpr Vec2 kGemSize{0.29f, 0.33f};

// The pictures are nested: the filled gem is a child of the spent one, which is a child of the
// socket. A new gem shows its socket alone, since the spent picture is switched off and the filled
// one has an alpha of 0.
ManaGem AddGem(Node* panel, int index) {
  const Vec2 place =
      Vec2(0, -0.27f) + kit::GridCell(index, kGemColumns, kGemRows, {0.275f, 0.335f});
  Sprite* socket = kit::AddPicture(panel, "Socket",
                                   {.at = place, .size = kGemSize, .picture = "board/gem_socket"});

  ManaGem gem;
  gem.usedSprite =
      kit::AddPicture(socket, "Spent", {.size = kGemSize, .picture = "board/gem_spent"});
  gem.usedSprite->SetActive(false);
  gem.manaIcon =
      kit::AddPicture(gem.usedSprite, "Filled", {.size = kGemSize, .picture = "board/gem"});
  gem.manaIcon->SetAlpha(0);
  return gem;
}

ManaManager* AddManaPanel(Node* sideBar, bool isPlayer) {
  const Vec2 place = isPlayer ? geometry::kPlayerMana : geometry::kEnemyMana;
  Sprite* panel =
      kit::AddPicture(sideBar, isPlayer ? "PlayerMana" : "EnemyMana",
                      {.at = place, .size = {1.64f, 1.52f}, .picture = "board/mana_panel"});

  auto* mana = panel->Add<ManaManager>();
  mana->manaText = kit::AddLabel(panel, "Available",
                                 {.at = {-0.03f, 0.38f},
                                  .size = {0.66f, 0},
                                  .role = Role::Number,
                                  .fontSize = 0.52f,
                                  .align = Align::Right});
  mana->totalText = kit::AddLabel(panel, "Total",
                                  {.at = {0, 0.34f},
                                   .size = {0.68f, 0},
                                   .role = Role::Number,
                                   .fontSize = 0.38f,
                                   .align = Align::Left,
                                   .tint = Color::Hex(0x9fd4ff)});
  // Makes 5 * 2 = 10 gems in index order, so manaSlots[i] is the gem in grid cell i.
  for (int i = 0; i < kGemColumns * kGemRows; ++i) mana->manaSlots.push_back(AddGem(panel, i));
  return mana;
}

}  // namespace

// The side comes back without a warlord: heroCard stays null until SetupFullHero, and
// namePreBattle and fullHero are left null for the caller to fill where they apply.
PlayerManager* BuildSide(Node* parent, Node* sideBar, BattleManager* manager, bool isPlayer) {
  BuildScope scope;
  auto* side = parent->AddChild(isPlayer ? "PlayerSide" : "EnemySide")->Add<PlayerManager>();
  side->manager = manager;
  side->isPlayer = isPlayer;
  // ShowMana uses this pointer unchecked, so it must be in place before any mana is set.
  side->manaManager = AddManaPanel(sideBar, isPlayer);

  // A long name grows inwards, along the edge of the battlefield.
  const Vec2 namePlace = isPlayer ? geometry::kPlayerName
                                  : geometry::kEnemyName + Vec2(0, geometry::BoardLift(*manager));
  side->nameInBattle = kit::AddLabel(sideBar, isPlayer ? "PlayerName" : "EnemyName",
                                     {.at = namePlace,
                                      .size = {3.4f, 0},
                                      .role = Role::Label,
                                      .fontSize = 0.32f,
                                      .align = Align::Right});
  return side;
}

}  // namespace sb
