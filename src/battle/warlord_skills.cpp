// Which of its chosen skills a warlord has unlocked, and putting them into effect.
#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "menu/tutorial/tutorial_stage.h"

namespace sb {
namespace {

// Null when the choice lies outside the list or the level is too low. A skill with a levelUnlock
// of 5 is given at level 5 but not at 4.
const RawCardScript* UnlockedSkill(const std::vector<const RawCardScript*>& skills,
                                   ChosenSkill chosen, int warlordLevel) {
  const int index = static_cast<int>(chosen);
  // The range is tested first, so that a choice outside the list is not used as an index.
  return HasIndex(skills, index) && warlordLevel >= skills[index]->levelUnlock ? skills[index]
                                                                               : nullptr;
}

}  // namespace

void BattleManager::ActivateWarlordAbilities(bool isPlayer) {
  CardScript* warlord = GetHero(isPlayer);
  warlord->SetupWarlordActiveAbility(GetWarlordActiveAbility(isPlayer));
  // GetHeroTrait falls back on unavailablePower, so its result is used without a null test.
  GetHeroTrait(isPlayer)->OnCardPlayed(*this, warlord, warlord);
}

void BattleManager::ActivateBothWarlordAbilities() {
  for (const bool side : SidesInOrder()) ActivateWarlordAbilities(side);

  // The defense bonus goes to the side that moves second: when the player goes first, this is
  // false and means the opponent. It is triggered after both sides have their abilities.
  const bool secondSide = !playerGoesFirst;
  if (const RawCardScript* bonus = GetWarlordDefenseBonus(secondSide))
    bonus->TriggerDefenseBonus(*this, GetHero(secondSide));
  for (const bool side : SidesInOrder()) GetHero(side)->DisplayWarlordAbilityIcon();
}

// Gives an index into activeAbilities, or -1 for none. In a tutorial the stage alone decides, and
// neither the chosen power nor the warlord's level is looked at.
int BattleManager::GetWarlordActiveAbility(bool isPlayer) const {
  if (const TutorialStage* stage = tutorial->CurrentStage())
    return stage->showWarlordAbility ? 0 : -1;

  const DeckAndWarlordData& side = GetRawBattleData(isPlayer);
  const RawCardScript& warlord = *GetHero(isPlayer)->rawCardData;
  const int index = static_cast<int>(side.chosenHeroPower);
  const bool unlocked = warlord.hasActiveAbility && HasIndex(warlord.activeAbilities, index) &&
                        side.warlordLevel >= warlord.activeAbilities[index].minHeroLevel;
  return unlocked ? index : -1;
}

// Only reports the index, with -1 for none; ActivateWarlordAbilities gets the trait itself from
// GetHeroTrait.
int BattleManager::GetWarlordPassiveAbility(bool isPlayer) const {
  if (const TutorialStage* stage = tutorial->CurrentStage())
    return stage->showWarlordPassive ? 0 : -1;

  const DeckAndWarlordData& side = GetRawBattleData(isPlayer);
  const bool unlocked = UnlockedSkill(GetHero(isPlayer)->rawCardData->heroTrait,
                                      side.chosenHeroTrait, side.warlordLevel);
  return unlocked ? static_cast<int>(side.chosenHeroTrait) : -1;
}

const RawCardScript* BattleManager::GetHeroTrait(bool isPlayer) const {
  const DeckAndWarlordData& side = GetRawBattleData(isPlayer);
  const CardScript* warlord = GetHero(isPlayer);
  const RawCardScript* trait =
      UnlockedSkill(warlord->rawCardData->heroTrait, side.chosenHeroTrait, side.warlordLevel);
  // A warlord with changedToHero set gets unavailablePower, even if its level has unlocked the
  // trait.
  return trait && !warlord->changedToHero ? trait : globalVars.unavailablePower;
}

// Unlike GetHeroTrait this can return null, so the caller has to test it.
const RawCardScript* BattleManager::GetWarlordDefenseBonus(bool isPlayer) const {
  const DeckAndWarlordData& side = GetRawBattleData(isPlayer);
  return UnlockedSkill(GetHero(isPlayer)->rawCardData->defenseBonus, side.chosenDefenseBonus,
                       side.warlordLevel);
}

}  // namespace sb
