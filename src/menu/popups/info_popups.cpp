/*
 * Fills popups that inform the player, taking the texts and pictures from the account state or
 * from a card's data.
 */
#include "menu/popups/info_popups.h"

#include "base/log.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "player/player_data_manager.h"

namespace sb {

void OfflinePopup::OnEnabled() {
  // Read each time the popup is enabled, so registering in between changes both texts at the next
  // opening.
  const bool registered = PlayerDataManager::singletonManager->hasOnlineAccount();
  buttonLocalizeComponent->SetTerm(registered ? "MainMenu/General/TryNow"
                                              : "MainMenu/General/RegisterNow");
  contentLabelLocalizeComponent->SetTerm(registered ? "MainMenu/General/NotOnlineMsg"
                                                    : "MainMenu/General/NotRegisteredMsg");
}

void CharacterInfoPopup::SetupHero(const RawCardScript* hero, Picture parchmentSprite) {
  charName->SetText(hero->cardName);
  charDesc->SetText(hero->flavorText);
  parchmentImage->SetPicture(parchmentSprite);
}

void SkillPopup::Setup(const RawCardScript* skill, int skillIndex) {
  // Cards other than warlords describe themselves, and skillIndex is ignored for them.
  if (skill->cardType != CardTypeOptions::hero) {
    skillIcon->SetPicture(skill->cardSprite);
    skillName->SetText(skill->GetLocalizedCardName());
    skillDesc->SetText(skill->GetLocalizedCardDesc());
  } else if (HasIndex(skill->activeAbilities, skillIndex)) {
    skillIcon->SetPicture(skill->activeAbilities[skillIndex].abilitySprite);
    skillName->SetText(skill->GetLocalizedAbilityName(skillIndex));
    skillDesc->SetText(skill->GetLocalizedAbilityDesc(skillIndex));
  } else {
    Log::Error("Trying to setup skill notification out of bounds {}", skillIndex);
  }
}

}  // namespace sb
