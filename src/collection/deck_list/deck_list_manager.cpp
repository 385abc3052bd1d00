/*
 * Pages through the owned warlords and shows the decks of one at a time. DisplayDeckCollection has
 * to run first: it fills availableHeroes, which page turns index. TurnTo then clamps the page and
 * redraws, and DisplayHeroDecks gathers currentHeroDecks, the list in which a pressed tile is
 * looked up.
 */
#include "collection/deck_list/deck_list_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/engine.h"
#include "player/player_data_manager.h"

namespace sb {

void DeckHeaderScript::SetDeckData(const CardDeck& deck, bool selected) {
  deckNameText->SetPlainText(DisplayedDeckName(deck));
  heroHeader->SetPicture(deck.deckHero->cardSprite);
  heroHeader->SetActive(true);
  bgLight->SetActive(selected);
}

void DeckHeaderScript::SetAsNew() {
  deckNameText->SetTerm("MenuDeck/HUD/NewDeck");
  heroHeader->SetActive(false);
  bgLight->SetActive(false);
}

void DeckListManager::DisplayDeckCollection() {
  const PlayerDataManager& playerData = *manager->playerData;
  availableHeroes.clear();
  for (const auto& hero : playerData.ownedHeroCollection) {
    availableHeroes.push_back(hero->cardScript);
  }
  // Higher armies come first, and warlords of one army keep the order of the collection.
  std::ranges::stable_sort(availableHeroes, std::greater(), &RawCardScript::cardArmy);
  // A current warlord missing from the list gives an index equal to its size, which TurnTo clamps
  // to the last page.
  TurnTo(std::ranges::find(availableHeroes, playerData.currentHero()->cardScript) -
         availableHeroes.begin());
}

void DeckListManager::TurnTo(int page) {
  // Needs at least one owned warlord: an empty list would put the upper bound at -1, below the
  // lower one.
  currentHeroDisplayedIndex = std::clamp<int>(page, 0, std::ssize(availableHeroes) - 1);
  DisplayHeroDecks();
}

void DeckListManager::DisplayHeroDecks() {
  const std::shared_ptr<CardDeck>& current = manager->playerData->currentPlayerDeck();
  currentHeroDecks = manager->DecksOf(currentHeroDisplayed());
  for (std::size_t i = 0; i < deckSlots.size(); ++i) {
    // One tile beyond the decks stays on for a new deck: with 3 decks, tiles 0 to 3 show and tile
    // 3 is the new one. Once the decks fill the slots there is none.
    deckSlots[i]->SetActive(i <= currentHeroDecks.size());
    if (i < currentHeroDecks.size()) {
      deckSlots[i]->SetDeckData(*currentHeroDecks[i], current && *current == *currentHeroDecks[i]);
    } else {
      deckSlots[i]->SetAsNew();
    }
  }

  const int page = currentHeroDisplayedIndex + 1;
  warlordName->SetText(currentHeroDisplayed()->GetLocalizedCardName());
  pageNumber->SetText(fmt::format("{}/{}", page, availableHeroes.size()));
  nextButton->SetActive(page < std::ssize(availableHeroes));
  previousButton->SetActive(page > 1);
}

void DeckListManager::ClickDeckSelectButton(int tile) {
  if (tile >= std::ssize(currentHeroDecks)) {
    return manager->CreateNewDeck(currentHeroDisplayed(), tile);
  }
  manager->playerData->SetCurrentPlayerDeck(currentHeroDecks[tile]);
  manager->playerData->SavePlayerData();
  manager->UpdateSelectedDeck(currentHeroDecks[tile]);
  DisplayHeroDecks();
}

Handlers DeckListManager::GetHandlers() {
  return {SB_HANDLER(ClickNextPage), SB_HANDLER(ClickPreviousPage),
          SB_HANDLER(ClickDeckSelectButton)};
}

}  // namespace sb
