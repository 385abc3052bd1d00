// The cards of a closed deck, or its summary. It can be read but not changed.
#pragma once

#include "collection/deck_list/card_list_holder_base.h"
#include "engine/scene/component.h"

namespace sb {

class CardDeck;
class CardPreview;
class ClickToggleNavigation;
class DeckInfoManager;
class ScrollView;

class ClosedDeckListHolder : public Component, public CardListHolderBase {
 public:
  Node* listArea = nullptr;
  ScrollView* scroller = nullptr;
  CardPreview* cardToDisplay = nullptr;
  DeckInfoManager* deckInfoMgr = nullptr;
  ClickToggleNavigation* deckFullViewButton = nullptr;  // Only shown with a deck.
  Node* emptyHint = nullptr;

  void DisplayDeckInfo(const CardDeck& cardDeck);
  void ClearListHolder();
  void ClickDeckInfo();
  Handlers GetHandlers() override { return {SB_HANDLER(ClickDeckInfo)}; }

  void ClickedListItem() override {}
  bool DraggingListItem(CardListItemScript*) override { return false; }
  bool RemoveListItem(CardListItemScript*) override { return false; }
  void DisplayCard(const RawCardScript* card, bool display, float yPos) override;
  void canRemoveCard() override {}
  void EnableListScroll(bool enableScroll) override;

 private:
  void UpdateModeDisplay();

  bool showDeckInfo = false;  // The summary stands in place of the rows.
};

}  // namespace sb
