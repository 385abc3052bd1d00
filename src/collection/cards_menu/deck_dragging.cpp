/*
 * Moves cards between the album and the deck under edit by dragging. DraggingLibraryCard and
 * DraggingListItem decide whether a press has become a drag and raise a flag; from then on OnFrame
 * calls FollowPointer each frame until the pointer is released, and the drop adds the card,
 * removes it or sends it back. One movable card and one movable row stand in for whatever is
 * carried. Changes go to temporaryEditableDeck, and UpdateSelectedDeck redraws the list from it.
 */
#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "collection/deck_list/card_list_header.h"
#include "collection/deck_list/card_list_holder.h"
#include "collection/deck_list/card_list_item_script.h"
#include "engine/engine.h"

namespace sb {
namespace {

// How far the pointer must go before a press becomes a drag.
constexpr float kCardDragDistance = 0.5f;
constexpr float kRowDragDistance = 0.4f;  // Sideways: up and down scrolls the list.
constexpr float kReturnSeconds = 0.1f;

}  // namespace

// Has to run when a press begins: album cards and rows alike measure their drag from this point.
void CardsMenuManager::ClickedListItem() { clickedItemPos = Input::PointerPosition(); }

// Clamping leaves a point alone only if it is inside or on the edge. With corners (5.1, -4) and
// (8.8, 4), the point (6, 1) stays as it is, while (4, 1) becomes (5.1, 1) and fails the
// comparison.
bool CardsMenuManager::IsInDropZone(Vec2 point) const {
  return glm::clamp(point, dropZoneMin, dropZoneMax) == point;
}

bool CardsMenuManager::IsSecondArmy(const RawCardScript* card) const {
  return IsSecondArmyCard(*card, temporaryEditableDeck->deckHero->cardArmy);
}

void CardsMenuManager::FollowPointer() {
  const Vec2 point = Input::PointerPosition();
  Node* carried = draggingCardFlag ? movableCard->node : movableListItem->node;
  carried->SetWorldPosition(point);
  // On the frame of the release the light goes out before the drop is handled. A carried row gets
  // no light, as its aim is to leave the zone.
  dropZoneLight->SetActive(draggingCardFlag && Input::PointerHeld());
  dropZoneLight->SetAlpha(IsInDropZone(point) ? 1 : 0.4f);
  if (Input::PointerHeld()) return;
  if (draggingCardFlag) {
    DropCard(point);
  } else {
    DropListItem(point);
  }
}

// False means no drag yet, and nothing has been changed. The distances along both axes are added
// up: 0.3 across and 0.25 up make 0.55, enough for a drag, while 0.3 and 0.1 do not.
bool CardsMenuManager::DraggingLibraryCard(AlbumCard* card) {
  const RawCardScript* definition = card->rawCardData;
  const Vec2 moved = glm::abs(Input::PointerPosition() - clickedItemPos);
  if (!CanDrag() || animFlag || moved.x + moved.y < kCardDragDistance) return false;
  // A player with two copies, both already in the deck, has none left to drag.
  if (temporaryEditableDeck->CardCopiesInDeck(definition) >= card->numCopies) return false;

  // Kept for ReturnCardToAlbum, which flies a refused card back to this place and size.
  dragStartPosition = card->node->WorldPosition();
  dragStartScale = card->node->WorldScale();
  movableCard->SetRawCardData(definition, IsSecondArmy(definition), GameContent::Get().cardSprites,
                              0);
  movableCard->SetActive(true);
  // After a quick drop the growth from the last drag may still be running, and it would fight the
  // new scale.
  movableCard->node->KillTweens();
  movableCard->node->SetScale(dragStartScale);
  movableCard->node->ScaleTo(1.05f, 0.15f).Ease(Ease::OutCirc);
  ClickCloseBigDisplay();
  draggingCardFlag = true;
  draggedCard = card;
  return true;
}

void CardsMenuManager::DropCard(Vec2 point) {
  draggingCardFlag = draggedCard->beingDraggedFlag = false;
  if (IsInDropZone(point)) {
    AddCard();
  } else {
    ReturnCardToAlbum();
  }
}

// A refusal points at its reason: the row that is at its limit, or the count that is full.
void CardsMenuManager::AddCard() {
  const RawCardScript* card = movableCard->rawCardData;
  CardDeck& deck = *temporaryEditableDeck;
  const bool atLimit = deck.CardCopiesInDeck(card) >= GameStaticData::maxCardsCopiesInDeck;
  // A full deck with room for more copies of this card lights the count alone; the list is not
  // redrawn, and the card flies back.
  if (deck.EmptySlotsCount() <= 0) deckHeader->HighlightCardCountText();

  const bool added = deck.AddCard(card);
  if (added || atLimit) UpdateSelectedDeck(temporaryEditableDeck, card);
  if (added) {
    movableCard->SetActive(false);
  } else {
    ReturnCardToAlbum();
  }
}

// animFlag keeps another album card from being picked up during the flight, since both would need
// the same movable card.
void CardsMenuManager::ReturnCardToAlbum() {
  animFlag = true;
  Node* card = movableCard->node;
  card->KillTweens();
  card->MoveTo(dragStartPosition, kReturnSeconds);
  // Both tweens last equally long, so the end of this one stands for both.
  card->ScaleTo(dragStartScale, kReturnSeconds).OnComplete(this, [this] {
    FinishedAnim();
    movableCard->SetActive(false);
  });
}

bool CardsMenuManager::DraggingListItem(CardListItemScript* row) {
  const float moved = std::abs(Input::PointerPosition().x - clickedItemPos.x);
  if (!CanDrag() || moved < kRowDragDistance) return false;

  PickUpListItem(row);
  movableListItem->SetActive(true);
  movableListItem->bgLight->SetActive(true);
  movableListItem->node->SetScale(row->node->WorldScale());
  movableListItem->node->ScaleTo(1.1f, 0.2f);
  // Otherwise the list would scroll along under the carried row. DropListItem turns it on again.
  cardListHolder->EnableListScroll(false);
  draggingListItemFlag = true;
  return true;
}

// Removes without a drag. PickUpListItem is still needed, because RemoveDraggedItem takes the card
// from the movable row, which stays hidden here.
bool CardsMenuManager::RemoveCard(CardListItemScript* row) {
  if (!CanDrag()) return false;
  PickUpListItem(row);
  Start(RemoveDraggedItem());
  return true;
}

void CardsMenuManager::PickUpListItem(CardListItemScript* row) {
  draggedItem = row;
  row->BeingDeleted(listItemBeingDeletedColor);
  movableListItem->SetupCard(row->rawCard, 1, IsSecondArmy(row->rawCard),
                             GameContent::Get().cardSprites);
}

void CardsMenuManager::DropListItem(Vec2 point) {
  draggingListItemFlag = false;
  cardListHolder->EnableListScroll(true);
  movableListItem->SetActive(false);
  if (IsInDropZone(point)) {
    // The card stays in the deck; redrawing the list replaces the row that was coloured for
    // deletion.
    UpdateSelectedDeck(temporaryEditableDeck);
  } else {
    Start(RemoveDraggedItem());
  }
}

// The card leaves the deck before the wait, so a deck stored meanwhile is already without it. A
// row's last copy fades first: with timeToFade at 0.2 the redraw comes after 0.3 seconds. A row
// with more copies is redrawn at once.
Routine CardsMenuManager::RemoveDraggedItem() {
  const std::shared_ptr<CardDeck> deck = temporaryEditableDeck;
  deck->RemoveCard(movableListItem->rawCard);
  if (draggedItem && draggedItem->numberOfCopies <= 1) {
    draggedItem->ShowBeingRemoved(timeToFade);
    co_await Seconds(1.5f * timeToFade);
  }
  // During the wait the player may have left the edit view or opened another deck, whose list must
  // not be overwritten with this one.
  if (editingDeckFlag && deck == temporaryEditableDeck) UpdateSelectedDeck(deck);
}

}  // namespace sb
