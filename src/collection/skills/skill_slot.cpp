/*
 * Draws one skill in its blocked, open or chosen state and turns presses into calls on the
 * manager. Both display methods record what is shown, which the manager reads back for the
 * description, and then share Show. A press starts a timer for the description, and EndPress
 * undoes the press however it ends.
 */
#include "collection/skills/skill_slot.h"

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/skills/skills_manager.h"
#include "engine/engine.h"

namespace sb {
namespace {

constexpr std::string_view kLongPress = "LongPress";
constexpr float kLockedAlpha = 0.45f;

}  // namespace

void SkillSlot::DisplaySkill(const RawCardScript* skillCard, SkillState state) {
  cardDisplayed = skillCard;
  skillType = skillCard->cardType;
  Show(skillCard->cardSprite, skillCard->GetLocalizedCardName(), skillCard->levelUnlock, state);
}

void SkillSlot::DisplayActiveAbility(const RawCardScript* warlord, int abilityIndex,
                                     SkillState state) {
  const ActiveAbility& ability = warlord->activeAbilities.at(abilityIndex);
  cardDisplayed = warlord;
  skillType = CardTypeOptions::heroPower;
  activeAbilityIndex = abilityIndex;
  Show(ability.abilitySprite, warlord->GetLocalizedAbilityName(abilityIndex), ability.minHeroLevel,
       state);
}

void SkillSlot::Show(Picture icon, std::string name, int unlockLevel, SkillState state) {
  skillState = state;
  skillIcon->SetPicture(icon);
  nameText->SetText(std::move(name));
  levelText->SetText(
      FillPlaces(Translate("MainMenu/Warlord/Level"), {std::to_string(unlockLevel)}));

  const bool locked = state == SkillState::Blocked;
  // Icon and name give way to the lock and the unlock level, so one of each pair is visible.
  skillIcon->SetActive(!locked);
  nameText->SetActive(!locked);
  skillLock->SetActive(locked);
  levelText->SetActive(locked);
  skillBg->SetAlpha(locked ? kLockedAlpha : 1);
  bgLightSelected->SetActive(state == SkillState::Selected);
  bgLight->SetActive(false);
}

void SkillSlot::OnPointerPress() {
  bgLight->SetActive(true);
  GameContent::Get().soundCollection.selectItem.Play();
  // EndPress stops this timer by its name, so a press shorter than the delay shows no description.
  After(kLongPress, manager->timeToDisplayDesc,
        [this] { manager->DisplaySkillDesc(this, node->WorldPosition().y); });
}

void SkillSlot::OnPointerReleaseOver() {
  // Blocked and already chosen skills ignore the tap. The length of the press is not checked, so a
  // release over the slot chooses the skill even after its description has been shown.
  if (skillState == SkillState::Unblocked) manager->SelectSkill(this);
}

void SkillSlot::EndPress() {
  Stop(kLongPress);
  bgLight->SetActive(false);
  // Also runs for slots whose description is not up; the manager ignores those.
  manager->StopDisplayingSkill(this);
}

}  // namespace sb
