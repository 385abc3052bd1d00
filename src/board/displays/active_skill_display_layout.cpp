#include "battle/battle_manager.h"
#include "board/displays/active_skill_display.h"
#include "cards/art/card_sprites.h"
#include "cards/faces/power_to_display.h"
#include "cards/settings/game_static_data.h"
#include "menu/kit/kit.h"

namespace sb {

ActiveSkillDisplay* BuildActiveSkillDisplay(Node* parent, BattleManager* manager) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "SkillPanel",
                             {6.18f, -3.85f - 0.4f * GameStaticData::aspectAdjustNorm});
  root->SetSortingLayer(SortingLayer::Interface);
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
