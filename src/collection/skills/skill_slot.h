// One skill of a warlord in the skills view. A tap chooses it, and holding it shows what it does.
#pragma once

#include <string>

#include "cards/model/card_enums.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"

namespace sb {

class RawCardScript;
class SkillsManager;
class Sprite;
class Text;

enum class SkillState { Blocked = 0, Unblocked = 1, Selected = 2 };
BOOST_DESCRIBE_ENUM(SkillState, Blocked, Unblocked, Selected)

class SkillSlot : public Component {
 public:
  SkillsManager* manager = nullptr;
  Sprite* skillIcon = nullptr;
  Sprite* skillBg = nullptr;
  Sprite* bgLight = nullptr;  // While it is pressed.
  Sprite* bgLightSelected = nullptr;
  Sprite* skillLock = nullptr;
  Text* nameText = nullptr;
  Text* levelText = nullptr;

  CardTypeOptions skillType = CardTypeOptions::heroPower;
  const RawCardScript* cardDisplayed = nullptr;  // For a hero power, the warlord.
  int activeAbilityIndex = 0;
  SkillState skillState = SkillState::Blocked;

  void DisplaySkill(const RawCardScript* skillCard, SkillState state);
  void DisplayActiveAbility(const RawCardScript* warlord, int abilityIndex, SkillState state);

  void OnPointerPress() override;
  void OnPointerReleaseOver() override;
  void OnPointerRelease() override { EndPress(); }
  void OnPointerLeave() override { EndPress(); }

 private:
  void OnDisabled() override { EndPress(); }
  void Show(Picture icon, std::string name, int unlockLevel, SkillState state);
  void EndPress();
};

}  // namespace sb
