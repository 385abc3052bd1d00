// The main menu's view of the current warlord's skills. It takes the warlord's figure over from the
// menu, and hands it back as it closes.
#pragma once

#include <memory>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class GameMenuManager;
class LevelBar;
class SkillsManager;
class Sprite;
class Text;
struct OwnedHero;

class SkillsMenuManager : public Component {
 public:
  GameMenuManager* manager = nullptr;
  SkillsManager* skillsManager = nullptr;
  Sprite* characterMain = nullptr;
  Sprite* bg = nullptr;
  Node* controls = nullptr;  // All that is neither the figure nor the backdrop.
  Node* stage = nullptr;     // The figure and the controls.
  Text* nameText = nullptr;
  Text* levelText = nullptr;
  Sprite* levelBubble = nullptr;
  LevelBar* levelBar = nullptr;

  Vec2 mainCharStartPos{0, 0};
  Vec2 mainCharEndPos{0, 0};
  float mainCharStartScale = 1;
  float mainCharEndScale = 1;
  float fadeTime = 0.3f;

  Routine DisplayHeroSkillsPopup(std::shared_ptr<OwnedHero> ownedHero);
  // It may overtake the opening.
  void ClickCloseSkills();
  // On, and not closing.
  bool IsShowing() const;
  Handlers GetHandlers() override { return {SB_HANDLER(ClickCloseSkills)}; }

 private:
  Routine Open();
  Routine Close();
  void FadeSkills(float alpha, float seconds);
  void MoveFigure(Vec2 position, float scale);
  void UpdateHeroLevel(const OwnedHero& ownedHero);
};

// Switched off.
SkillsMenuManager* BuildSkillsMenu(Node* parent, GameMenuManager* menu);

}  // namespace sb
