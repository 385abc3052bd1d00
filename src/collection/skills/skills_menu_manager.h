// The main menu's view of the current warlord's skills.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class GameMenuManager;
struct OwnedHero;

class SkillsMenuManager : public Component {
 public:
  GameMenuManager* manager = nullptr;

  Routine DisplayHeroSkillsPopup(std::shared_ptr<OwnedHero> ownedHero);
  void ClickCloseSkills();
};

// Switched off.
SkillsMenuManager* BuildSkillsMenu(Node* parent, GameMenuManager* menu);

}  // namespace sb
