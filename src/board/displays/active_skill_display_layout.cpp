#include <cmath>

#include "battle/battle_manager.h"
#include "board/displays/active_skill_display.h"
#include "cards/art/card_sprites.h"
#include "cards/faces/power_to_display.h"
#include "cards/settings/game_static_data.h"
#include "menu/kit/kit.h"

namespace sb {

namespace {

// Clear of the screen's edges and under the player's name. On a wide screen the panel stands
// right of the hand's last card, in the room between the name and the bottom; on a tall one the
// hand lies lower, and the panel may be larger, large enough for four lines of a skill, with the
// last card's corner over its picture.
constexpr float kHandEnd = 5.05f;
constexpr float kTallScale = 0.85f;
constexpr float kFromTheEdge = 0.2f;
constexpr float kWideHeight = -3.97f;
constexpr float kTallHeight = -4.45f;
// Above the battlefield's units and below the hand, so that a card held over the panel is still
// the one drawn and touched.
constexpr int kOverTheUnits = 400;

}  // namespace

ActiveSkillDisplay* BuildActiveSkillDisplay(Node* parent, BattleManager* manager) {
  BuildScope scope;
  const float edge = kit::View().Max().x - kFromTheEdge;
  const float wideScale = (edge - kHandEnd) / kPowerPanelSize.x;
  const float scale = std::lerp(wideScale, kTallScale, GameStaticData::aspectAdjustNorm);
  Node* root =
      kit::AddGroup(parent, "SkillPanel",
                    {edge - kPowerPanelSize.x * scale / 2,
                     std::lerp(kWideHeight, kTallHeight, GameStaticData::aspectAdjustNorm)});
  root->SetScale(scale);
  root->SetSortingLayer(SortingLayer::Elements);
  root->SetOrder(kOverTheUnits);
  root->Add<Collider>(kPowerPanelSize);

  auto* display = root->Add<ActiveSkillDisplay>();
  display->manager = manager;
  display->xOffsetOffScreen = 5.8f;

  const Vec2 outline = kPowerPanelSize - 0.12f;
  display->bgLight = kit::AddPanel(
      root, "UsableLight",
      {.size = outline, .kind = PanelKind::Glow, .tint = manager->cardSprites.cardPlayableColor});
  display->actingLight = kit::AddPanel(
      root, "ActingLight", {.size = outline, .kind = PanelKind::Glow, .tint = theme::kGold});
  display->pressingLight =
      kit::AddPanel(root, "PressingLight", {.size = outline, .kind = PanelKind::Glow});
  display->panel = AddPowerPanel(root, "Panel");
  display->InitialSetup();
  return display;
}

}  // namespace sb
