// The popups that only tell: being offline, a warlord's story, a new skill.
#pragma once

#include "engine/asset_id.h"
#include "menu/popups/popup_menu.h"

namespace sb {

class RawCardScript;
class Sprite;
class Text;

// Asks the player to reconnect, or to register if there is no account yet.
class OfflinePopup : public PopupMenu {
 public:
  Text* buttonLocalizeComponent = nullptr;
  Text* contentLabelLocalizeComponent = nullptr;

 private:
  void OnEnabled() override;
};

class CharacterInfoPopup : public PopupMenu {
 public:
  Text* charName = nullptr;
  Text* charDesc = nullptr;
  Sprite* parchmentImage = nullptr;

  void SetupHero(const RawCardScript* hero, Picture parchmentSprite);
};

class SkillPopup : public PopupMenu {
 public:
  Sprite* skillIcon = nullptr;
  Text* skillName = nullptr;
  Text* skillDesc = nullptr;

  // For a warlord, its active ability of that index; for any other card, the card itself.
  void Setup(const RawCardScript* skill, int skillIndex);
};

}  // namespace sb
