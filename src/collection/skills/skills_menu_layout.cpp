#include "collection/skills/skills_menu_manager.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"

namespace sb {

SkillsMenuManager* BuildSkillsMenu(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* view = parent->AddChild("SkillsMenu")->Add<SkillsMenuManager>();
  view->SetActive(false);
  view->node->SetObjectLayer(kShadeLayer);
  view->manager = menu;
  return view;
}

}  // namespace sb
