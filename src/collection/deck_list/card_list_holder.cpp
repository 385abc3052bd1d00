/*
 * Switches one deck between a scrolling list of rows and a full view of tiles with a summary.
 * DisplayDeckInfo is the entry for both: it stores the deck, shows the parts that belong to the
 * current view, then rebuilds the rows or the tiles from the same sorted entries. Clicks, drags
 * and removals reported by the rows are passed on to the menu manager, and enlarged cards to the
 * preview. A deck must have been displayed before the view is toggled or a name entered, since
 * both read the stored deck.
 */
#include "collection/deck_list/card_list_holder.h"

#include <algorithm>

#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_item_script.h"
#include "collection/deck_list/card_preview.h"
#include "collection/deck_list/deck_info_manager.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "menu/widgets/click_navigation.h"

namespace sb {
namespace {

// A lit row has between this few and this many rows above it in the window.
constexpr int kFewestRowsAbove = 1;
constexpr int kMostRowsAbove = 6;
constexpr float kScrollSeconds = 0.3f;

std::vector<CardListItemData> EntriesOf(const CardDeck& deck) {
  return ListDeckCards(deck.cardLibrary, deck.deckHero->cardArmy);
}

}  // namespace

void CardListHolder::DisplayDeckInfo(std::shared_ptr<CardDeck> deck, const RawCardScript* card) {
  // Compared before the move below replaces the stored deck. Another deck starts at the top, while
  // a refresh of the same one keeps its scroll position.
  if (deck != cardDeck) scroller->SetOffset(0);
  cardDeck = std::move(deck);
  deckNameInputField->SetText(DisplayedDeckName(*cardDeck));
  ShowPartsOfView();
  if (fullDeckView) {
    DisplayFullDeck();
  } else {
    DisplayCardList(card);
  }
}

void CardListHolder::ShowDeckEditView() {
  if (fullDeckView) ClickDeckFullView();
}

void CardListHolder::ClickDeckFullView() {
  fullDeckView = !fullDeckView;
  deckFullViewButton->SetToggle(fullDeckView);
  DisplayDeckInfo(cardDeck);
  // The album grid was hidden during the full view, so its cards are brought up to date on the way
  // back.
  if (!fullDeckView) albumManager->UpdateCardsToBrowse();
}

void CardListHolder::ShowPartsOfView() {
  deckInfoMgr->SetActive(fullDeckView);
  cardListDeckContainer->SetActive(fullDeckView);
  listArea->SetActive(!fullDeckView);
  cardsSlots->SetActive(!fullDeckView);
  albumManager->ShowFilterOptions(!fullDeckView);
  albumManager->UpdateCollectionArrowButtons();
}

void CardListHolder::DisplayCardList(const RawCardScript* highlighted) {
  itemList = FillCardList(scroller, EntriesOf(*cardDeck), this);
  dragCardsText->SetActive(itemList.empty());
  // Null matches no row, because the entries never hold a null card, and then nothing is lit.
  const auto row = std::ranges::find(itemList, highlighted, &CardListItemScript::rawCard);
  if (row != itemList.end()) Start(Highlight(*row, row - itemList.begin()));
}

// Scrolls no further than needed to leave one to six rows above the lit one. For index 10 the
// offset is held between 0.65 * 4 = 2.6 and 0.65 * 9 = 5.85, so a list at 0 moves to 2.6 and one
// at 4 stays put. The end of the list takes precedence over both bounds.
Routine CardListHolder::Highlight(Ref<CardListItemScript> row, int index) {
  const float lowest = kCardRowSeparation * std::max(0, index - kMostRowsAbove);
  const float highest = kCardRowSeparation * std::max(0, index - kFewestRowsAbove);
  const float offset =
      std::min(std::clamp(scroller->Offset(), lowest, highest), scroller->MaxOffset());
  if (offset != scroller->Offset()) {
    scroller->ScrollTo(offset, kScrollSeconds);
    co_await Seconds(kScrollSeconds);
  }
  // The list may have been refilled and its rows destroyed during the wait, hence the reference
  // that can be tested.
  if (row) row->HighlightItem();
}

void CardListHolder::DisplayFullDeck() {
  const bool isOnlyDeck = manager->GetHeroDecksCount(cardDeck->deckHero) < 2;
  // Deleting is barred for a hero's last deck, except while a deck is being edited.
  deckInfoMgr->DisplayDeckInfo(*cardDeck, !manager->editingDeckFlag && isOnlyDeck);

  cardListDeckContainer->DestroyChildren();
  const std::vector<CardListItemData> entries = EntriesOf(*cardDeck);
  const auto roomy = std::ranges::find_if(tileLayouts, [&](const TileLayout& layout) {
    return layout.places.size() >= entries.size();
  });
  // With more entries than the largest layout has places, the last layout is used and the loop
  // below stops at its final place.
  const TileLayout& layout = roomy != tileLayouts.end() ? *roomy : tileLayouts.back();
  const Sprite& emblem = *albumManager->heroParchment;
  bool coversEmblem = false;
  for (std::size_t i = 0; i < std::min(entries.size(), layout.places.size()); ++i) {
    const CardListItemData& entry = entries[i];
    auto* tile = BuildCardListItem(cardListDeckContainer, entry.rawCard->uniqueId, layout.width);
    tile->node->SetLocalPosition(layout.places[i]);
    tile->SetupCard(entry.rawCard, entry.numberOfCopies, entry.secondArmy,
                    GameContent::Get().cardSprites);
    // Two boxes overlap when, on both axes, twice the distance between their centres is less than
    // the sum of their sizes. Boxes that merely touch do not count.
    const Vec2 apart = glm::abs(layout.places[i] - emblem.LocalPosition()) * 2.0f;
    const Vec2 reach = emblem.Size() + Vec2(layout.width, kCardRowSeparation);
    coversEmblem |= apart.x < reach.x && apart.y < reach.y;
  }
  // Peeking out between the tiles, the emblem would only clutter them.
  albumManager->ShowHeroParchment(!coversEmblem);
}

void CardListHolder::OnNameChanged(std::string name) {
  deckInfoMgr->deckName->SetPlainText(std::move(name));
}

void CardListHolder::OnNameEntered(std::string name) {
  const bool isBlank = name.find_first_not_of(' ') == std::string::npos;
  if (!isBlank && name != DisplayedDeckName(*cardDeck)) manager->RenameDeck(cardDeck, name);
  // Read back from the deck, so that a blank entry, whether empty or all spaces, gives way to the
  // name the deck still has.
  deckNameInputField->SetText(DisplayedDeckName(*cardDeck));
  OnNameChanged(DisplayedDeckName(*cardDeck));
}

Handlers CardListHolder::GetHandlers() {
  return {SB_HANDLER(ClickDeckFullView), SB_HANDLER(OnNameChanged), SB_HANDLER(OnNameEntered)};
}

void CardListHolder::ClickedListItem() { manager->ClickedListItem(); }

bool CardListHolder::DraggingListItem(CardListItemScript* row) {
  return manager->DraggingListItem(row);
}

bool CardListHolder::RemoveListItem(CardListItemScript* row) {
  // While removal is barred the manager is not asked, and the row hears that nothing was removed.
  return canRemove && manager->RemoveCard(row);
}

void CardListHolder::DisplayCard(const RawCardScript* card, bool display, float yPos) {
  cardToDisplay->Display(card, display, yPos);
}

void CardListHolder::EnableListScroll(bool enableScroll) { scroller->scrollEnabled = enableScroll; }

}  // namespace sb
