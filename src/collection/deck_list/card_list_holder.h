// The cards menu's list of one deck. Its full-deck view swaps the rows for the deck's summary and
// name field, and spreads the cards over the album's pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "collection/deck_list/card_list_holder_base.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class CardAlbumManager;
class CardDeck;
class CardPreview;
class CardsMenuManager;
class ClickToggleNavigation;
class DeckInfoManager;
class ScrollView;
class TextField;

class CardListHolder : public Component, public CardListHolderBase {
 public:
  CardsMenuManager* manager = nullptr;
  CardAlbumManager* albumManager = nullptr;
  ScrollView* scroller = nullptr;
  Node* listArea = nullptr;  // The scroller with its well.
  Node* dragCardsText = nullptr;
  CardPreview* cardToDisplay = nullptr;
  ClickToggleNavigation* deckFullViewButton = nullptr;
  DeckInfoManager* deckInfoMgr = nullptr;
  TextField* deckNameInputField = nullptr;
  Node* cardsSlots = nullptr;  // The album's grid, whose place the tiles take.
  Node* cardListDeckContainer = nullptr;
  // The tiles of the full-deck view: the first layout with a place for every row is used, so
  // that a short deck gets wide tiles.
  struct TileLayout {
    float width = 3;
    std::vector<Vec2> places;
  };
  std::vector<TileLayout> tileLayouts;

  std::shared_ptr<CardDeck> cardDeck;
  std::vector<CardListItemScript*> itemList;
  bool canRemove = true;

  // The card's row, if one is named, is scrolled into view and lit.
  void DisplayDeckInfo(std::shared_ptr<CardDeck> deck, const RawCardScript* card = nullptr);
  bool showDeckInfo() const { return fullDeckView; }
  void ShowDeckEditView();

  void ClickDeckFullView();
  void OnNameChanged(std::string name);
  void OnNameEntered(std::string name);
  Handlers GetHandlers() override;

  void ClickedListItem() override;
  bool DraggingListItem(CardListItemScript* row) override;
  bool RemoveListItem(CardListItemScript* row) override;
  void DisplayCard(const RawCardScript* card, bool display, float yPos) override;
  void canRemoveCard() override { canRemove = true; }
  void EnableListScroll(bool enableScroll) override;

 private:
  void ShowPartsOfView();
  void DisplayCardList(const RawCardScript* highlighted);
  void DisplayFullDeck();
  Routine Highlight(Ref<CardListItemScript> row, int index);

  bool fullDeckView = false;
};

}  // namespace sb
