// The paged album of the player's cards. Each army begins on a page of its own, and the arrows walk
// through all of them as one book.
#pragma once

#include <memory>
#include <vector>

#include "cards/decks/owned_cards.h"
#include "collection/album/mana_picker.h"
#include "engine/asset_id.h"
#include "protocol/records/card_army.h"

namespace sb {

class AlbumCard;
class AlbumFilterPopup;
class CardDeck;
class CardListHolder;
class CardsMenuManager;
class ClickToggleNavigation;
class Sprite;
class Text;

class CardAlbumManager : public Component {
 public:
  CardsMenuManager* manager = nullptr;
  CardListHolder* cardListHolder = nullptr;
  AlbumFilterPopup* albumFilterPopup = nullptr;
  std::vector<AlbumCard*> cardSlots;  // One page, in reading order.
  Node* nextButton = nullptr;
  Node* previousButton = nullptr;
  Text* pageNumber = nullptr;
  ManaPicker* manaPicker = nullptr;
  ClickButtonSwitchable* filterButton = nullptr;
  ClickToggleNavigation* seeAllCardsButton = nullptr;
  Sprite* albumBg = nullptr;
  Picture albumBg1, albumBg2;       // For even and for odd pages.
  Sprite* heroParchment = nullptr;  // The army's emblem, where its last page has room.
  TextStyle inDeckFontMatNormal, inDeckFontMatMax;

  std::vector<CardArmy> availableArmies;
  CardArmy mainArmy = CardArmy::Neutral;  // Neutral for the whole collection.
  CardArmy currentArmyDisp = CardArmy::Neutral;
  int currentGroupDisplayed = 0;  // The page within that army.
  int manaFilter = ManaPicker::ALL_MANA_INDEX;
  bool showAllCards = false;  // Also those that are not owned.
  std::vector<OwnedCard> cardsToBrowse;

  // Both clear every filter but showAllCards, and open at the first page.
  void DisplayDeckAlbum(CardArmy warlordArmy, CardArmy secondaryArmy);
  void DisplayCollection();
  // After a change of the filters or of the collection. It stays as near its page as it can.
  void UpdateCardsToBrowse();
  // Marks the cards of that deck on this page and on later ones; null marks none.
  void UpdateCardsInDeck(std::shared_ptr<const CardDeck> cardDeck);

  void FilterByMana(int manaIndex);
  void ToggleOwnedCards();
  void ClickNextPage() { TurnTo(CurrentPage() + 1); }
  void ClickPreviousPage() { TurnTo(CurrentPage() - 1); }
  void ClickArmy(CardArmy newArmy);
  void ClickOpenFilters();
  void ClickCloseFilterPopup();
  Handlers GetHandlers() override;

  void ShowFilterOptions(bool shown);
  void UpdateCollectionArrowButtons();
  void ShowHeroParchment(bool shown);

 private:
  struct Page {
    CardArmy army;
    int indexInArmy;
    int first;  // In cardsToBrowse.
    int count;
  };

  std::vector<CardArmy> GetArmyList(CardArmy secondArmy) const;
  std::vector<OwnedCard> GetCardsToBrowse() const;
  void Paginate();
  int CurrentPage() const;
  void TurnTo(int page);
  void UpdateCardsDisplayed();
  void ShowEntry(AlbumCard& slot, const OwnedCard& entry) const;
  void UpdatePageText();

  std::vector<Page> pages;
  std::shared_ptr<const CardDeck> currentDeck;
};

}  // namespace sb
