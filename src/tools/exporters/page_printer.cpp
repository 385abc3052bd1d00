/*
 * Sorts the cards, deals them onto the slots page by page and captures each page. Prepare has to
 * succeed before TakeScreenshots runs, as it counts the pages and sets the folder.
 * `currentGroupDisplayed` counts pages from 0, while the names of the pictures start at 1.
 */
#include "tools/exporters/page_printer.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "engine/draw/screen.h"

namespace sb {
namespace {

constexpr int kMostScreenshots = 100;

}  // namespace

bool PagePrinter::Prepare() {
  DisplayCollection();
  return CreateFolder("Grennmark Cards");
}

void PagePrinter::DisplayCollection() {
  currentGroupDisplayed = 0;
  UpdateCardsToBrowse();
}

void PagePrinter::UpdateCardsToBrowse() {
  cardsToBrowse = cardCollection;
  std::ranges::stable_sort(cardsToBrowse, {}, [](const RawCardScript* card) {
    return std::tie(card->cardArmy, card->manaCost, card->cardName);
  });
  // Rounds up: 23 cards in 10 slots make (23 + 10 - 1) / 10 = 3 pages. There must be at least one
  // slot, or this divides by zero.
  pagesPerFilteredArmy = (Count(cardsToBrowse) + Count(cardSlots) - 1) / Count(cardSlots);
  UpdateCardsDisplayed();
}

bool PagePrinter::MoveToNextPage() {
  if (currentGroupDisplayed + 1 >= pagesPerFilteredArmy) return false;
  ++currentGroupDisplayed;
  UpdateCardsDisplayed();
  return true;
}

void PagePrinter::UpdateCardsDisplayed() {
  int next = Count(cardSlots) * currentGroupDisplayed;
  for (AlbumCard* slot : cardSlots) {
    // On the third page of 23 cards in 10 slots `next` starts at 20, so three slots are filled and
    // the other seven hidden.
    slot->SetActive(HasIndex(cardsToBrowse, next));
    if (!slot->IsActive()) continue;
    slot->SetRawCardData(cardsToBrowse[next++], *cardSprites, 0);
    slot->SetCardCopies(1);
    slot->SetCardTransparency(1);
    slot->cardOwned = true;
    slot->SetCardInDeck(0, fontMaterial);
  }
}

Routine PagePrinter::TakeScreenshots() {
  for (int page = 1; page <= kMostScreenshots; ++page) {
    co_await Seconds(0.2f);
    const std::filesystem::path file = screenshotsPath / fmt::format("page{}.png", page);
    if (!Screen::Capture(file)) co_return FailToWrite(file, "the picture could not be saved");
    co_await Seconds(0.3f);
    if (!MoveToNextPage()) break;
  }
}

}  // namespace sb
