/*
 * Updates the copy and deck marks of a card face and passes pointer events on to the manager. A
 * press lights the card, a drag may hand it over, and a release opens the large view unless
 * beingDraggedFlag says the drag was accepted.
 */
#include "collection/album/album_card.h"

#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void AlbumCard::SetCardCopies(int copies) {
  numCopies = copies;
  // Takes over the look of the front frame, which must therefore be set first.
  multiCopies->SetPicture(cardFrame->GetPicture());
  multiCopies->SetTint(cardFrame->Tint());
  multiCopies->SetActive(copies > 1);
  cardLight->SetActive(false);
}

void AlbumCard::SetCardInDeck(int numInDeck, TextStyle fontMat) {
  inDeckPlaque->SetActive(numInDeck > 0);
  inDeckText->SetText(std::to_string(numInDeck));
  inDeckText->SetStyle(fontMat);
}

void AlbumCard::OnPointerPress() {
  if (!manager) return;
  cardLight->SetActive(true);
  manager->ClickedListItem();
}

void AlbumCard::OnPointerDrag() {
  // Asks again on each drag event until the manager accepts.
  if (manager && cardOwned && !beingDraggedFlag) {
    beingDraggedFlag = manager->DraggingLibraryCard(this);
  }
}

void AlbumCard::OnPointerReleaseOver() {
  if (!manager || !rawCardData) return;
  if (!beingDraggedFlag) manager->BigDisplayCard(this);
  cardLight->SetActive(false);
}

void AlbumCard::OnPointerLeave() {
  if (manager) cardLight->SetActive(false);
}

}  // namespace sb
