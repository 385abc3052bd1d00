/*
 * Shows one deck either as scrolling rows or as a summary in the same place, with showDeckInfo
 * choosing between them. DisplayDeckInfo fills both views at once, so the toggle merely changes
 * which is active. After a change of the flag, UpdateModeDisplay must run to bring the views and
 * the button into line.
 */
#include "collection/closed_deck/closed_deck_list_holder.h"

#include "cards/decks/card_deck.h"
#include "cards/model/raw_card_script.h"
#include "collection/deck_list/card_list_item_script.h"
#include "collection/deck_list/card_preview.h"
#include "collection/deck_list/deck_info_manager.h"
#include "engine/ui/scroll_view.h"
#include "menu/widgets/click_navigation.h"

namespace sb {

// Needs a deck with a hero, whose army is read for the list. The mode is left as it was, so a
// player reading summaries stays there when another deck is picked.
void ClosedDeckListHolder::DisplayDeckInfo(const CardDeck& cardDeck) {
  FillCardList(scroller, ListDeckCards(cardDeck.cardLibrary, cardDeck.deckHero->cardArmy), this);
  scroller->SetOffset(0);
  deckInfoMgr->DisplayDeckInfo(cardDeck, true);
  emptyHint->SetActive(false);
  deckFullViewButton->SetActive(true);
  UpdateModeDisplay();
}

void ClosedDeckListHolder::ClearListHolder() {
  FillCardList(scroller, {}, this);
  emptyHint->SetActive(true);
  deckFullViewButton->SetActive(false);
  // Back to the rows, because the hint lies in the list area and the button that could leave the
  // summary has just been hidden.
  showDeckInfo = false;
  UpdateModeDisplay();
}

void ClosedDeckListHolder::ClickDeckInfo() {
  showDeckInfo = !showDeckInfo;
  UpdateModeDisplay();
}

void ClosedDeckListHolder::UpdateModeDisplay() {
  listArea->SetActive(!showDeckInfo);
  deckInfoMgr->SetActive(showDeckInfo);
  deckFullViewButton->SetToggle(showDeckInfo);
}

void ClosedDeckListHolder::DisplayCard(const RawCardScript* card, bool display, float yPos) {
  cardToDisplay->Display(card, display, yPos);
}

void ClosedDeckListHolder::EnableListScroll(bool enableScroll) {
  scroller->scrollEnabled = enableScroll;
}

}  // namespace sb
