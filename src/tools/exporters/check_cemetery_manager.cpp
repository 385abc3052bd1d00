/*
 * Prints the album once its folder exists, and adds to every page the pictures that belong to the
 * cards in its slots.
 */
#include "tools/exporters/check_cemetery_manager.h"

#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "engine/draw/sprite.h"

namespace sb {

void CheckCemeteryManager::OnStarted() {
  if (Prepare()) StartJob(TakeScreenshots());
}

void CheckCemeteryManager::UpdateCardsDisplayed() {
  // Goes first, as it puts the cards in the slots that are read below.
  PagePrinter::UpdateCardsDisplayed();
  for (int slot = 0; slot < Count(cardCemeteryImages); ++slot) {
    const RawCardScript* card = cardSlots[slot]->rawCardData;
    cardCemeteryImages[slot]->SetPicture(card ? card->cemeterySprite : Picture());
  }
}

}  // namespace sb
