/*
 * Builds two hidden skill panels at the right of the enemy warlord, under a root whose origin is
 * the point they grow from. Their places here are the ends of that growth, which DisplaySkills
 * reads back, lowering a lone panel by 1.
 */
#include "board/board_geometry.h"
#include "board/displays/enemy_skills_display.h"
#include "cards/faces/power_to_display.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

PowerToDisplay* AddSkill(Node* parent, const char* name, float y) {
  PowerToDisplay* panel = AddPowerPanel(parent, name);
  panel->node->SetLocalPosition({3.75f, y});
  panel->SetActive(false);
  return panel;
}

}  // namespace

EnemySkillsDisplay* BuildEnemySkillsDisplay(Node* parent) {
  BuildScope scope;
  // The panels grow out of the warlord.
  Node* root = kit::AddGroup(parent, "EnemySkills", {0, geometry::kEnemyRowY + 0.3f});
  root->SetSortingLayer(SortingLayer::Interface);
  root->SetOrder(150);

  auto* display = root->Add<EnemySkillsDisplay>();
  display->firstPower = AddSkill(root, "First", 1);
  display->secondPower = AddSkill(root, "Second", -1);
  return display;
}

}  // namespace sb
