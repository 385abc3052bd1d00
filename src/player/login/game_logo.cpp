/*
 * Builds the title logo: one tinted banner for each army in kArmies, hung along a shallow arc,
 * with the game's name beneath. An army's place in the array sets its banner's position and the
 * pace of its swing.
 */
#include "player/login/game_logo.h"

#include "menu/kit/kit.h"
#include "menu/skin/menu_sprites.h"

namespace sb {
namespace {

constexpr std::array kArmies{CardArmy::Elves, CardArmy::Vampires, CardArmy::Knight,
                             CardArmy::Orcs,  CardArmy::Watcher,  CardArmy::Undead};
constexpr Vec2 kBannerSize{1.4f, 2.6f};

// It hangs from its node, so that it swings about the rod.
void AddBanner(Node* logo, int index) {
  const CardArmy army = kArmies[index];
  const float x = kit::Spread(index, Count(kArmies), 1.55f);
  // The rod drops with the square of its distance from the middle: 2 at x = 0, and 1.6 at x = 4.
  Node* rod = kit::AddGroup(logo, "Banner", {x, 2 - x * x / 40});
  // Half the cloth's height is 1.3, so its upper edge lies 0.15 above the rod's node, which is the
  // point it turns about.
  const Vec2 centre{0, -1.15f};
  kit::AddPicture(rod, "Cloth",
                  {.at = centre,
                   .size = kBannerSize,
                   .picture = "login/banner",
                   .tint = theme::ArmyColor(army)});
  kit::AddPicture(rod, "Trim", {.at = centre, .size = kBannerSize, .picture = "login/banner_trim"});
  kit::AddPicture(rod, "Emblem",
                  {.at = {0, -0.95f},
                   .size = {0.85f, 0.85f},
                   .picture = MenuSprites::Get().GetArmyPrint(army)});
  rod->SetRotation(-1.2f);
  // Each banner takes a little longer than the one before, 2.2 seconds a swing for the first and
  // 3.35 for the sixth, so they drift out of step.
  rod->RotateTo(1.2f, 2.2f + 0.23f * index).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

}  // namespace

Node* AddGameLogo(Node* parent, Vec2 at) {
  Node* logo = kit::AddGroup(parent, "Logo", at);
  for (int i = 0; i < Count(kArmies); ++i) AddBanner(logo, i);
  kit::AddLabel(logo, "Title",
                {.at = {0, -1.3f},
                 .size = {9.5f, 0},
                 .term = "MenuLogin/GameTitle",
                 .role = kit::Role::Title,
                 .fontSize = 1.5f});
  return logo;
}

}  // namespace sb
