// The login menu's carousel of starter warlords. It wraps round at both ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class LoginMenuManager;
class Sprite;
class Text;

class WarlordSelector : public Component {
 public:
  LoginMenuManager* manager = nullptr;
  Sprite* warlordImage = nullptr;
  Sprite* halo = nullptr;
  Sprite* armyEmblem = nullptr;
  Text* armyText = nullptr;
  Text* playerNameText = nullptr;
  Text* descriptionText = nullptr;
  int currentHeroIndex = 0;

  void NextHero() { UpdateWarlordIndex(1); }
  void PreviousHero() { UpdateWarlordIndex(-1); }
  void UpdateWarlordDisplayed();
  Handlers GetHandlers() override;

 private:
  void UpdateWarlordIndex(int increment);
  Routine ChangeDescription(std::string text);
};

}  // namespace sb
