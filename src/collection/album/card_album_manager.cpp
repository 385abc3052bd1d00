/*
 * Turns the player's collection into the pages of an album. The available armies and the filters
 * select cardsToBrowse, Paginate cuts that list into pages of one army each, TurnTo chooses a page
 * and UpdateCardsDisplayed fills the slots. The place is remembered as an army and a page number
 * within it, not as an index into all pages, so it can be found again after a filter has changed
 * the list.
 */
#include "collection/album/card_album_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "collection/album/album_filter_popup.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/card_list_item_data.h"
#include "engine/engine.h"
#include "menu/skin/menu_sprites.h"
#include "menu/widgets/widgets.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kFilterPopupSeconds = 0.2f;

}  // namespace

// The order matters: GetArmyList reads mainArmy, and the list is built last, from filters already
// reset and the armies just chosen. ResetFilters does not rebuild the album, so that happens only
// once.
void CardAlbumManager::DisplayDeckAlbum(CardArmy warlordArmy, CardArmy secondaryArmy) {
  manaFilter = ManaPicker::ALL_MANA_INDEX;
  manaPicker->Init();
  albumFilterPopup->ResetFilters();
  mainArmy = currentArmyDisp = warlordArmy;
  availableArmies = GetArmyList(secondaryArmy);
  currentGroupDisplayed = 0;
  UpdateCardsToBrowse();
}

// Neutral as the main army makes GetArmyList gather the armies from the collection instead of
// limiting them to a deck's.
void CardAlbumManager::DisplayCollection() {
  ShowFilterOptions(true);
  DisplayDeckAlbum(CardArmy::Neutral, CardArmy::Neutral);
}

// In the order of their pages.
std::vector<CardArmy> CardAlbumManager::GetArmyList(CardArmy secondArmy) const {
  std::vector<CardArmy> armies;
  // Drops repeats, so a warlord's army with Neutral as its second gives two armies, not three.
  const auto offer = [&](CardArmy army) {
    if (std::ranges::find(armies, army) == armies.end()) armies.push_back(army);
  };
  if (mainArmy != CardArmy::Neutral) {
    for (const CardArmy army : {mainArmy, secondArmy, CardArmy::Neutral}) offer(army);
    return armies;
  }
  for (const OwnedCard& entry : manager->playerData->ownedCardsCollection.ownedCards) {
    offer(entry.cardScript->cardArmy);
  }
  std::ranges::sort(armies, {}, GameStaticData::GetArmyOrder);
  return armies;
}

std::vector<OwnedCard> CardAlbumManager::GetCardsToBrowse() const {
  const auto placeOfArmy = [this](const OwnedCard& entry) {
    // Gives the end iterator for an army that is not available, which isShown uses to reject the
    // card.
    return std::ranges::find(availableArmies, entry.cardScript->cardArmy);
  };
  const auto isShown = [&](const OwnedCard& entry) {
    // Costs outside the range of the gems count under the nearest one: a cost of 0 is found under
    // gem 1, and one above kGems under the last.
    const int gem = std::clamp(entry.cardScript->manaCost, 1, ManaPicker::kGems);
    return placeOfArmy(entry) != availableArmies.end() && entry.active() &&
           entry.numberOfCopies >= (showAllCards ? 0 : 1) &&
           (manaFilter == ManaPicker::ALL_MANA_INDEX || manaFilter == gem) &&
           albumFilterPopup->Passes(entry);
  };

  std::vector<OwnedCard> entries;
  std::ranges::copy_if(manager->playerData->ownedCardsCollection.ownedCards,
                       std::back_inserter(entries), isShown);
  // Iterators compare by position, so cards follow the order of availableArmies, then cost, then
  // name. This also keeps each army's cards together, which Paginate relies on.
  std::ranges::stable_sort(entries, {}, [&](const OwnedCard& entry) {
    const RawCardScript& card = *entry.cardScript;
    return std::tuple(placeOfArmy(entry), card.manaCost, std::string_view(card.cardName));
  });
  return entries;
}

void CardAlbumManager::UpdateCardsToBrowse() {
  cardsToBrowse = GetCardsToBrowse();
  Paginate();
  TurnTo(CurrentPage());
}

// Starts a page when the army changes or the last page is full. If there were 8 slots, 10 cards of
// one army and 3 of the next would give pages starting at 0, 8 and 10 with 8, 2 and 3 cards,
// numbered 0, 1 and 0 within their armies.
void CardAlbumManager::Paginate() {
  pages.clear();
  for (int i = 0; i < std::ssize(cardsToBrowse); ++i) {
    const CardArmy army = cardsToBrowse[i].cardScript->cardArmy;
    if (pages.empty() || pages.back().army != army) {
      pages.push_back({army, 0, i, 0});
    } else if (pages.back().count == std::ssize(cardSlots)) {
      pages.push_back({army, pages.back().indexInArmy + 1, i, 0});
    }
    ++pages.back().count;
  }
}

// The army's last page if it has lost pages, and the album's first if it has lost them all.
int CardAlbumManager::CurrentPage() const {
  int nearest = 0;
  for (int i = 0; i < std::ssize(pages); ++i) {
    // An army's pages come in ascending order, so the last match is the nearest one. If page 2 was
    // open and only pages 0 and 1 remain, it gives page 1.
    if (pages[i].army == currentArmyDisp && pages[i].indexInArmy <= currentGroupDisplayed) {
      nearest = i;
    }
  }
  return nearest;
}

// A page out of range lands on the nearest end. With no pages the place falls back to Neutral, so
// the next list opens at the neutral cards if it has any.
void CardAlbumManager::TurnTo(int page) {
  if (pages.empty()) {
    currentArmyDisp = CardArmy::Neutral;
    currentGroupDisplayed = 0;
  } else {
    const Page& opened = pages[std::clamp<int>(page, 0, std::ssize(pages) - 1)];
    currentArmyDisp = opened.army;
    currentGroupDisplayed = opened.indexInArmy;
  }
  // Finds the page again through CurrentPage, so the army and group above must already be stored.
  UpdateCardsDisplayed();
}

void CardAlbumManager::UpdateCardsDisplayed() {
  const Page page = pages.empty() ? Page{} : pages[CurrentPage()];
  for (int i = 0; i < std::ssize(cardSlots); ++i) {
    cardSlots[i]->SetActive(i < page.count);
    if (i < page.count) ShowEntry(*cardSlots[i], cardsToBrowse[page.first + i]);
  }
  // Shown only on a page that is partly filled, not on a full or an empty one.
  ShowHeroParchment(page.count > 0 && page.count < std::ssize(cardSlots));
  // Has to follow the loop, as it counts copies of the card each slot now holds.
  UpdateCardsInDeck(currentDeck);
  UpdateCollectionArrowButtons();
  UpdatePageText();
}

void CardAlbumManager::ShowEntry(AlbumCard& slot, const OwnedCard& entry) const {
  const CardSprites& cardSprites = GameContent::Get().cardSprites;
  slot.SetRawCardData(entry.cardScript, IsSecondArmyCard(*entry.cardScript, mainArmy), cardSprites,
                      0);
  // Comes after SetRawCardData because it copies the frame's picture and tint.
  slot.SetCardCopies(entry.numberOfCopies);
  slot.cardOwned = entry.numberOfCopies > 0;
  slot.SetCardTransparency(slot.cardOwned ? 1 : cardSprites.alphaNotOwned);
}

// Takes the pointer by value, so a page turn can pass currentDeck itself. Without a deck the
// counts are 0, which hides the plaques.
void CardAlbumManager::UpdateCardsInDeck(std::shared_ptr<const CardDeck> cardDeck) {
  currentDeck = std::move(cardDeck);
  for (AlbumCard* slot : cardSlots) {
    const int copies = currentDeck ? currentDeck->CardCopiesInDeck(slot->rawCardData) : 0;
    const bool atLimit = copies == GameStaticData::maxCardsCopiesInDeck;
    slot->SetCardInDeck(copies, atLimit ? inDeckFontMatMax : inDeckFontMatNormal);
  }
}

// The background alternates from page to page: odd numbers get albumBg2, even ones albumBg1. An
// empty album shows "0".
void CardAlbumManager::UpdatePageText() {
  const int number = CurrentPage() + 1;
  pageNumber->SetText(pages.empty() ? "0" : fmt::format("{}/{}", number, pages.size()));
  albumBg->SetPicture(number % 2 == 0 ? albumBg1 : albumBg2);
}

// Both arrows stay hidden while the deck info is shown, whatever the page.
void CardAlbumManager::UpdateCollectionArrowButtons() {
  const bool showsPages = !cardListHolder->showDeckInfo();
  nextButton->SetActive(showsPages && CurrentPage() + 1 < std::ssize(pages));
  previousButton->SetActive(showsPages && CurrentPage() > 0);
}

void CardAlbumManager::ShowHeroParchment(bool shown) {
  heroParchment->SetActive(shown);
  heroParchment->SetPicture(MenuSprites::Get().GetArmyPrint(currentArmyDisp));
}

void CardAlbumManager::ShowFilterOptions(bool shown) {
  // The list's type is spelled out because the pointers in it are not all of one type.
  for (Node* part : std::initializer_list<Node*>{manaPicker->node, pageNumber, filterButton->node,
                                                 seeAllCardsButton->node}) {
    part->SetActive(shown);
  }
}

void CardAlbumManager::FilterByMana(int manaIndex) {
  manaFilter = manaIndex;
  UpdateCardsToBrowse();
}

// Lowers the number of copies needed from 1 to 0 or raises it again. Cards without copies are then
// drawn with alphaNotOwned.
void CardAlbumManager::ToggleOwnedCards() {
  showAllCards = !showAllCards;
  UpdateCardsToBrowse();
}

// Opens the army's first page. An army whose cards are all filtered out has no page, and the click
// changes nothing.
void CardAlbumManager::ClickArmy(CardArmy newArmy) {
  const auto first = std::ranges::find(pages, newArmy, &Page::army);
  if (first != pages.end()) TurnTo(first - pages.begin());
}

void CardAlbumManager::ClickOpenFilters() {
  // Tests and claims the flag in one step, so a second click, or one while the flag is set
  // elsewhere, does nothing.
  if (std::exchange(manager->popupOpenFlag, true)) return;
  filterButton->SetSwitchedState(true);
  Start(albumFilterPopup->OpenPopup(kFilterPopupSeconds));
}

void CardAlbumManager::ClickCloseFilterPopup() {
  filterButton->SetSwitchedState(false);
  // Releases the flag that ClickOpenFilters claimed; otherwise the filters could not be opened
  // again.
  manager->popupOpenFlag = false;
  Start(albumFilterPopup->ClosePopup(kFilterPopupSeconds));
}

Handlers CardAlbumManager::GetHandlers() {
  return {SB_HANDLER(ToggleOwnedCards), SB_HANDLER(ClickNextPage), SB_HANDLER(ClickPreviousPage),
          SB_HANDLER(ClickOpenFilters), SB_HANDLER(ClickCloseFilterPopup)};
}

}  // namespace sb
