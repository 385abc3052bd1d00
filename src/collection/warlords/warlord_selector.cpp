/*
 * Steps through the login manager's startingHeroes and shows the one at currentHeroIndex. NextHero
 * and PreviousHero go through UpdateWarlordIndex, which then redraws the picture, names, army
 * colours and description.
 */
#include "collection/warlords/warlord_selector.h"

#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/kit/theme.h"
#include "menu/skin/menu_sprites.h"
#include "player/login/login_menu_manager.h"

namespace sb {

Handlers WarlordSelector::GetHandlers() { return {SB_HANDLER(NextHero), SB_HANDLER(PreviousHero)}; }

void WarlordSelector::UpdateWarlordIndex(int increment) {
  const int count = Count(manager->startingHeroes);
  if (count == 0) return;
  // Adding count keeps the sum from going negative, as % would keep the sign. Of 5 heroes,
  // stepping back from 0 gives 4 % 5 = 4, and forward from 4 gives 10 % 5 = 0.
  currentHeroIndex = (currentHeroIndex + increment + count) % count;
  UpdateWarlordDisplayed();
}

void WarlordSelector::UpdateWarlordDisplayed() {
  const RawCardScript* warlord = manager->startingHeroes.at(currentHeroIndex);
  warlordImage->SetPicture(warlord->GetFullSprite());
  playerNameText->SetText(warlord->GetLocalizedCardName());
  halo->SetTint(theme::ArmyColor(warlord->cardArmy));
  armyEmblem->SetPicture(MenuSprites::Get().GetArmyPrint(warlord->cardArmy));
  armyText->SetText(GameStaticData::CardArmyToString(warlord->cardArmy));

  const std::string flavour = warlord->GetLocalizedFlavourText();
  if (!IsActive()) return descriptionText->SetText(flavour);
  Start(ChangeDescription(flavour));
}

// Takes the text by value, because the routine outlives the caller's local string.
Routine WarlordSelector::ChangeDescription(std::string text) {
  co_await descriptionText->FadeTo(0, manager->introStepTime);
  descriptionText->SetText(std::move(text));
  co_await descriptionText->FadeTo(1, manager->introStepTime / 2);
}

}  // namespace sb
