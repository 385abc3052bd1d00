/*
 * Queues notices for rank and skill gains by comparing the player's present standing with an
 * earlier one: the best rating so far, or a hero level that the caller noted before. Both checks
 * only append to notificationQueue; showing the notices is left to whoever reads it.
 */
#include "cards/model/raw_card_script.h"

#include <algorithm>
#include "cards/settings/vars_global.h"
#include "engine/localization.h"
#include "player/player_data_manager.h"

namespace sb {

using enum IngameNotification::EType;

std::string PlayerDataManager::GetRankText(int rating) {
  return rating >= 1 ? std::to_string(rating) : "?";
}

void PlayerDataManager::CheckAndAddRankNotification() {
  if (currentEloRating < maxRating) return;
  const int tier = GetCurrentTier();
  // A smaller tier number is a higher rank. This compares with the old best, so maxRating may be
  // raised only after it.
  if (tier < GetTierFromElo(maxRating)) {
    AddIngameNotification({RankUp, tier});
    if (tier == kBronzeTier && !hasOnlineAccount()) {
      AddIngameNotification({PleaseRegisterMessage, Translate("MainMenu/Register/PleaseRegister")});
    }
  }
  maxRating = currentEloRating;
}

// Looks up the level reached and none in between: going from 3 to 5 announces a skill of level 5,
// not one of level 4.
void PlayerDataManager::CheckAndAddSkillNotification(int levelBefore) {
  if (!heroInUse) return;
  const int level = globalVars->GetHeroLevel(heroInUse->expPoints);
  if (level == levelBefore) return;

  const RawCardScript* warlord = heroInUse->cardScript;
  const auto& powers = warlord->activeAbilities;
  const auto power = std::ranges::find(powers, level, &ActiveAbility::minHeroLevel);
  const RawCardScript* unlocked = power != powers.end() ? warlord : nullptr;
  const int powerIndex = unlocked ? static_cast<int>(power - powers.begin()) : 0;

  // There is one notice a level, and the last kind that has a skill for it gets it.
  for (const auto* skills :
       {&warlord->defenseBonus, &warlord->heroTrait, &warlord->mercenaryBonus}) {
    const auto skill = std::ranges::find(*skills, level, &RawCardScript::levelUnlock);
    if (skill != skills->end()) unlocked = *skill;
  }
  if (unlocked) AddIngameNotification({NewSkill, unlocked, powerIndex});
}

void PlayerDataManager::AddIngameNotification(IngameNotification notification) {
  notificationQueue.push_back(std::move(notification));
}

}  // namespace sb
