/*
 * Ties the slots of the skills view to the choices stored in one owned warlord. SetupSkills has to
 * come first, since drawing and choosing both read ownedHero. A tapped slot reaches SelectSkill,
 * which changes the hero, redraws all groups and saves the profile, while skillsChanged marks that
 * an upload is due. Holding a slot shows its description, and skillDisplayed remembers whose it
 * is.
 */
#include "collection/skills/skills_manager.h"

#include <algorithm>
#include <utility>

#include "cards/content/game_content.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "menu/game_menu_manager.h"
#include "player/player_data_manager.h"

namespace sb {

void SkillsManager::SetupSkills(std::shared_ptr<OwnedHero> hero) {
  ownedHero = std::move(hero);
  powerToDisplay->SetActive(false);
  // Without a fade, so that a description left from an earlier visit does not linger.
  powerToDisplay->FadePower(0, 0);
  UpdateSkillSlots();
}

void SkillsManager::UpdateSkillSlots() {
  const RawCardScript& warlord = *ownedHero->cardScript;
  FillPowerSlots();
  FillSlots(heroTrait, warlord.heroTrait, ownedHero->chosenHeroTrait);
  FillSlots(defenseBonus, warlord.defenseBonus, ownedHero->chosenDefenseBonus);
  FillSlots(mercenaryBonus, warlord.mercenaryBonus, ownedHero->chosenMercBonus);
}

void SkillsManager::FillPowerSlots() {
  const RawCardScript* warlord = ownedHero->cardScript;
  for (int i = 0; i < Count(heroPowers); ++i) {
    if (HasIndex(warlord->activeAbilities, i)) {
      const int unlockLevel = warlord->activeAbilities[i].minHeroLevel;
      heroPowers[i]->DisplayActiveAbility(warlord, i,
                                          StateOf(i, unlockLevel, ownedHero->chosenHeroPower));
    } else {
      // A warlord with 2 abilities leaves the third slot with the dummy, blocked so that it cannot
      // be chosen.
      heroPowers[i]->DisplaySkill(dummySkill, SkillState::Blocked);
    }
  }
}

void SkillsManager::FillSlots(const Slots& slots, const std::vector<const RawCardScript*>& skills,
                              ChosenSkill chosen) {
  for (int i = 0; i < Count(slots); ++i) {
    if (HasIndex(skills, i)) {
      slots[i]->DisplaySkill(skills[i], StateOf(i, skills[i]->levelUnlock, chosen));
    } else {
      slots[i]->DisplaySkill(dummySkill, SkillState::Blocked);
    }
  }
}

SkillState SkillsManager::StateOf(int index, int unlockLevel, ChosenSkill chosen) const {
  const int level = GameContent::Get().globalVars.GetHeroLevel(ownedHero->expPoints);
  // The unlock level itself is enough: a skill of level 5 opens at level 5. This check comes
  // first, so a chosen skill above the hero's level still shows as blocked.
  if (level < unlockLevel) return SkillState::Blocked;
  return ChosenSkill(index) == chosen ? SkillState::Selected : SkillState::Unblocked;
}

void SkillsManager::SelectSkill(const SkillSlot* slot) {
  // Changes the choice of the group that holds the slot and leaves the others alone. The slot's
  // place becomes the choice, so the third slot gives ChosenSkill(2).
  const auto chooseIn = [slot](const Slots& group, ChosenSkill& chosen) {
    const auto place = std::ranges::find(group, slot);
    if (place != group.end()) chosen = ChosenSkill(place - group.begin());
  };
  chooseIn(heroPowers, ownedHero->chosenHeroPower);
  chooseIn(heroTrait, ownedHero->chosenHeroTrait);
  chooseIn(defenseBonus, ownedHero->chosenDefenseBonus);
  chooseIn(mercenaryBonus, ownedHero->chosenMercBonus);

  skillsChanged = true;
  // Redraws from the stored choices, which also takes the mark off the skill chosen before.
  UpdateSkillSlots();
  manager->playerData->SavePlayerData();
}

void SkillsManager::DisplaySkillDesc(const SkillSlot* slot, float y) {
  skillDisplayed = slot;
  Node* panel = powerToDisplay->node;
  // The panel follows the slot's height and keeps its own x.
  panel->SetWorldPosition({panel->WorldPosition().x, y});
  powerToDisplay->SetupPower(slot->skillType, slot->cardDisplayed, slot->activeAbilityIndex);
  powerToDisplay->SetActive(true);
  powerToDisplay->FadePower(1, timeToFadeDesc);
}

void SkillsManager::StopDisplayingSkill(const SkillSlot* slot) {
  // Ending the press of one slot must not fade the description of another. It also ends short taps
  // here, as they showed nothing.
  if (slot != skillDisplayed) return;
  skillDisplayed = nullptr;
  powerToDisplay->FadePower(0, timeToFadeDesc);
}

// A restart switches the view off too, and may have taken the profile first.
void SkillsManager::UploadChanges() {
  // The flag is cleared first, so a pause followed by closing the view uploads once. It is cleared
  // even when there is no profile left to upload.
  if (std::exchange(skillsChanged, false) && manager && manager->playerData) {
    manager->playerData->UploadHeroSkills();
  }
}

}  // namespace sb
