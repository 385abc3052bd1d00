// The four groups of a warlord's skills, with one chosen in each. A choice is saved on the device
// at once; all those of one visit go to the back end together, when the view is switched off.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cards/decks/owned_hero.h"
#include "collection/skills/skill_slot.h"

namespace sb {

class GameMenuManager;
class PowerToDisplay;

class SkillsManager : public Component {
 public:
  // A slot shows the warlord's skill of the same index.
  using Slots = std::array<SkillSlot*, 3>;

  Ref<GameMenuManager> manager;
  PowerToDisplay* powerToDisplay = nullptr;
  const RawCardScript* dummySkill = nullptr;  // For the places that hold no skill.
  Slots heroPowers{}, heroTrait{}, defenseBonus{}, mercenaryBonus{};
  float timeToFadeDesc = 0.15f;
  float timeToDisplayDesc = 0.25f;

  void SetupSkills(std::shared_ptr<OwnedHero> hero);
  void SelectSkill(const SkillSlot* slot);
  void DisplaySkillDesc(const SkillSlot* slot, float y);
  void StopDisplayingSkill(const SkillSlot* slot);

 private:
  void OnDisabled() override { UploadChanges(); }
  // The view may never be closed after these, and the next sign-in takes the back end's choices.
  void OnPaused() override { UploadChanges(); }
  void OnQuit() override { UploadChanges(); }
  void UploadChanges();

  void UpdateSkillSlots();
  void FillPowerSlots();
  void FillSlots(const Slots& slots, const std::vector<const RawCardScript*>& skills,
                 ChosenSkill chosen);
  SkillState StateOf(int index, int unlockLevel, ChosenSkill chosen) const;

  std::shared_ptr<OwnedHero> ownedHero;
  const SkillSlot* skillDisplayed = nullptr;
  bool skillsChanged = false;
};

}  // namespace sb
