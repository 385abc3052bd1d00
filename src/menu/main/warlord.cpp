// The current warlord: the skin that the menu wears for it, its skills, and changing it.
#include <algorithm>

#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "collection/skills/skills_menu_manager.h"
#include "collection/warlords/choose_hero_manager.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/theme.h"
#include "menu/skin/menu_anims.h"
#include "menu/skin/menu_sprites.h"
#include "menu/tips/tutorial_tip.h"
#include "meta/events/menu_timed_events.h"
#include "meta/ranks/level_bar.h"
#include "player/player_data_manager.h"

namespace sb {

// Looked up anew on each call, so it follows a change of warlord at once.
CardArmy GameMenuManager::CurrentArmy() const {
  return playerData->currentHero()->cardScript->cardArmy;
}

// The skin comes from newHero, but ShowWarlordPlate reads the player's current warlord. The caller
// must make newHero current first, as ChangeHero does, or the plate and the picture would show
// different warlords.
void GameMenuManager::UpdateHeroMenu(const RawCardScript* newHero) {
  const MenuSprites& menuSprites = MenuSprites::Get();
  const CardArmy army = newHero->cardArmy;
  fullHero->SetPicture(newHero->GetFullSprite());
  bgSprite->SetPicture(menuSprites.GetBgSprite(army));
  armyEmblem->SetPicture(menuSprites.GetArmyPrint(army));
  armyLight->SetTint(theme::ArmyColor(army));
  for (Sprite* face : buttonSprites) face->SetPicture(menuSprites.GetButtonSprite(army));
  for (Sprite* face : buttonFlashSprites)
    face->SetPicture(menuSprites.GetButtonPressedSprite(army));
  for (Text* label : buttonsText) label->SetStyle(menuSprites.GetFontMaterial(army));
  firstSessionAnim->SetupArmy(army, menuSprites);
  ShowWarlordPlate();
  UpdateBgMusic(army);

  // Has to stay after the loop over buttonsText, which would put the army's style back on a locked
  // label that it holds. The highest warlord level decides, not that of newHero: with a minimum of
  // 3, a highest level of 2 locks the mode and 3 opens it.
  const auto lockBelow = [&](int minLevel, Node* lock, Text* label) {
    lock->SetActive(playerData->GetHighestWarlordLevel() < minLevel);
    if (lock->IsActive()) label->SetStyle(menuSprites.disabledFontMaterial);
  };
  lockBelow(GameStaticData::minLevelForRanked, blockRanked, rankedButtonText);
  lockBelow(GameStaticData::minLevelForPractice, blockPractice, practiceButtonText);
}

void GameMenuManager::ShowWarlordPlate() {
  // Notes the language state that the texts below are made under, so that a later change can be
  // told from it.
  plateLanguageRevision = Localization::Revision();
  const OwnedHero& hero = *playerData->currentHero();
  const VarsGlobal& globalVars = *playerData->globalVars;
  heroNameText->SetText(hero.cardScript->GetLocalizedCardName());
  // The level and the bar are both worked out from expPoints, so they have to be refreshed
  // together.
  heroLevelText->SetText(FillPlaces(Translate("MainMenu/Warlord/Level"),
                                    {std::to_string(globalVars.GetHeroLevel(hero.expPoints))}));
  heroLevelBar->SetBarPercentage(globalVars.GetProgressInLevel(hero.expPoints));
}

void GameMenuManager::ClickChangeHero() {
  if (IsBusy() || IsShown(eventsPopup)) return;
  CoverMenu();
  // The figure stays hidden and the menu covered until FinishedChangingHero undoes both.
  fullHero->SetActive(false);
  SwitchOffAllAnims();
  chooseHeroManager->SetActive(true);
  Start(chooseHeroManager->DisplayChooseHeroPopup(playerData->ownedHeroCollection,
                                                  playerData->currentHero()->cardScript));
}

void GameMenuManager::ChangeHero(const OwnedHero& newHero) {
  // Compares addresses, not contents: newHero has to be the player's own object, as a copy of the
  // current warlord would not be recognised.
  if (&newHero == playerData->currentHero().get()) return;
  const auto& decks = playerData->customDecks;
  // The deck last used with this warlord is preferred. If its id is gone, the first deck built for
  // the same warlord card takes its place.
  auto deck = std::ranges::find(decks, newHero.currentDeckId, &CardDeck::deckId);
  if (deck == decks.end()) {
    Log::Warning("Can't find deck: {}", newHero.currentDeckId);
    deck = std::ranges::find(decks, newHero.cardScript, &CardDeck::deckHero);
  }
  // Nothing has been changed or saved yet, so on failure the former warlord stays current.
  if (deck == decks.end()) return Log::Error("Deck not found for {}", newHero.cardScript->cardArmy);

  playerData->SetCurrentPlayerDeck(*deck);
  playerData->SavePlayerData();
  // Runs after the deck is set, since the plate reads the current warlord.
  UpdateHeroMenu(playerData->currentHero()->cardScript);
}

void GameMenuManager::FinishedChangingHero() {
  fullHero->SetActive(true);
  chooseHeroManager->SetActive(false);
  menuAnimController->StartMenuAnim(CurrentArmy());
  UncoverMenu();
}

void GameMenuManager::ClickHeroSkills() {
  if (IsBusy()) return;
  CoverMenu();
  fullHero->SetActive(false);
  heroSkillsManager->SetActive(true);
  Start(heroSkillsManager->DisplayHeroSkillsPopup(playerData->currentHero()));
  // The tips receive a test instead of a value, so they can ask anew whether the popup is still
  // showing.
  ShowTipsOnce(
      playerData->skillsTipSeenFlag, MainMenuTipLibrary::Get().skillsPopupTips,
      [this] { return heroSkillsManager->IsShowing(); }, heroSkillsManager->stage);
}

// Undoes what ClickHeroSkills did to the figure, the popup and the menu cover.
void GameMenuManager::CloseSkills() {
  fullHero->SetActive(true);
  heroSkillsManager->SetActive(false);
  UncoverMenu();
}

}  // namespace sb
