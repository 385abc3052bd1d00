// The main menu's carousel of the player's warlords. It has no way out but to confirm the one in
// the middle.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class GameMenuManager;
class LevelBar;
class RawCardScript;
class Sprite;
class Text;
struct OwnedHero;

class ChooseHeroManager : public Component {
 public:
  using Heroes = std::vector<std::shared_ptr<OwnedHero>>;

  GameMenuManager* manager = nullptr;
  // The outer two stand out of sight, ready to come in.
  Sprite* characterLeft2 = nullptr;
  Sprite* characterLeft1 = nullptr;
  Sprite* characterMain = nullptr;
  Sprite* characterRight1 = nullptr;
  Sprite* characterRight2 = nullptr;
  Sprite* bg = nullptr;
  Node* controls = nullptr;  // The arrows, the confirm button and the level display.
  Node* stage = nullptr;     // The figures and the controls.
  Text* nameText = nullptr;
  Text* levelText = nullptr;
  Sprite* levelBubble = nullptr;
  LevelBar* levelBar = nullptr;
  Node* tipUnlockWarlords = nullptr;
  Picture dummyCharacter;
  float timeToMoveOnce = 0.3f;
  float fadeTime = 0.25f;
  // Where the middle figure stands in the menu, and here.
  Vec2 mainCharStartPos{}, mainCharEndPos{};
  float mainCharStartScale = 1, mainCharEndScale = 1;

  Heroes heroCollection;
  int heroListIndex = 0;
  bool animFlag = false;

  Routine DisplayChooseHeroPopup(Heroes heroList, const RawCardScript* currentHero);
  void ClickNextHero();
  void ClickPreviousHero();
  void ClickChosenHero();
  Handlers GetHandlers() override;

 private:
  bool Left1Available() const { return heroListIndex > 0; }
  bool Right1Available() const {
    return heroListIndex + 1 < static_cast<int>(heroCollection.size());
  }
  std::vector<Sprite*> Places() const;
  void UpdateHeroImages();
  void UpdateHeroLevel(const OwnedHero& hero);
  void FadeSurroundings(float alpha, float seconds);
  Routine Step(int direction);
  Routine Confirm();
};

// Switched off.
ChooseHeroManager* BuildChooseHeroManager(Node* parent, GameMenuManager* menu);

}  // namespace sb
