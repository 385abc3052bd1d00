/*
 * Fills a card row and turns pointer events into requests to its holder. A press lights the row
 * and starts a timer; if the row has hardly moved when that runs out, the enlarged card is shown.
 * A drag the holder accepts, a release, the pointer leaving or the row being disabled all finish
 * through EndPress, which undoes what the press began.
 */
#include "collection/deck_list/card_list_item_script.h"

#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "collection/deck_list/card_list_holder_base.h"
#include "engine/engine.h"

namespace sb {
namespace {

constexpr std::string_view kLongPress = "LongPress";
constexpr float kLongPressSeconds = 0.3f;
constexpr float kHeightThreshold = 0.5f;  // A row that has moved further was being scrolled.
constexpr float kAlphaWhileDragged = 0.8f;

}  // namespace

void CardListItemScript::SetupCard(const RawCardScript* card, int copies, bool secondArmy,
                                   const CardSprites& cardSprites) {
  rawCard = card;
  numberOfCopies = copies;
  beingDraggedFlag = false;
  UpdateDisplayData(card, copies, secondArmy, cardSprites);
  CancelAnims();
  SetItemAlpha(1, kWhite);
  cardIcon->SetPicture(card->cemeterySprite);
  multipleCopiesBg->SetActive(copies != 1);
}

void CardListItemScript::UpdateDisplayData(const RawCardScript* card, int copies, bool secondArmy,
                                           const CardSprites& cardSprites) {
  cardNameText->SetMaxWidth(copies > 1 ? nameWidthWithCopies : nameWidthAlone);
  cardNameText->SetText(card->GetLocalizedCardName());
  // The entry type works out the cost, so the figure shown agrees with the one the list is sorted
  // by.
  manaCostText->SetText(
      std::to_string(CardListItemData(card, copies, secondArmy).adjustedManaCost));
  manaCostText->SetStyle(secondArmy ? cardSprites.manaAltFontMaterial
                                    : cardSprites.manaFontMaterial);
  multipleCopiesText->SetText(std::to_string(copies));
  // A single copy shows neither the ring nor a number.
  multipleCopiesText->SetActive(copies > 1);
}

void CardListItemScript::HighlightItem() {
  bgLight->KillTweens();
  bgLight->SetAlpha(0);
  bgLight->SetActive(true);
  bgLight->FadeTo(1, 0.1f).Ease(Ease::OutBounce);
  // The light is already full by then, so this tween serves as a timer: it starts after 1 second,
  // ends at 1.2 and puts the light out.
  bgLight->FadeTo(1, 0.2f).Delay(1).OnComplete(this, &CardListItemScript::CancelAnims);
}

void CardListItemScript::CancelAnims() {
  bgLight->KillTweens();
  bgLight->SetActive(false);
  bgLight->SetAlpha(1);
}

void CardListItemScript::SetItemAlpha(float alpha, Color color) {
  bg->SetTint(color);
  for (Sprite* part : {cardIcon, manaIcon, multipleCopiesBg}) part->SetAlpha(alpha);
}

void CardListItemScript::BeingDeleted(Color color) { SetItemAlpha(kAlphaWhileDragged, color); }

void CardListItemScript::ShowBeingRemoved(float seconds) {
  itemCollider->enabled = false;
  for (Text* text : {cardNameText, manaCostText, multipleCopiesText}) text->SetActive(false);
  node->FadeTo(0, seconds);
}

void CardListItemScript::OnPointerPress() {
  if (!cardListHolder) return;
  // Stops a highlight still running, whose end would otherwise put out the light of this press. It
  // also hides the light, so it has to come before the light is turned on.
  CancelAnims();
  clickedFlag = true;
  bgLight->SetActive(true);
  cardListHolder->ClickedListItem();
  After(kLongPress, kLongPressSeconds,
        [this, height = node->WorldPosition().y] { WatchLongPress(height); });
}

void CardListItemScript::OnPointerDrag() {
  // Drag events keep coming, so the holder is asked again until it accepts, and no more after
  // that.
  if (!cardListHolder || beingDraggedFlag || !cardListHolder->DraggingListItem(this)) return;
  // Set before EndPress, which leaves the light on for a dragged row.
  beingDraggedFlag = true;
  EndPress();
}

void CardListItemScript::WatchLongPress(float clickedHeight) {
  const float height = node->WorldPosition().y;
  // Compares heights in the world, where scrolling moves the row. One pressed at 1.0 and now at
  // 1.6 has moved 0.6, so the press ends with no card shown.
  if (std::abs(height - clickedHeight) > kHeightThreshold) return EndPress();
  displayingCardFlag = true;
  cardListHolder->DisplayCard(rawCard, true, height);
}

void CardListItemScript::EndPress() {
  // Several of the ending events can follow one press. The first clears the flag, and the rest do
  // nothing.
  if (!std::exchange(clickedFlag, false)) return;
  // Without this the timer could still open the card after the pointer has gone.
  Stop(kLongPress);
  if (!beingDraggedFlag) bgLight->SetActive(false);
  if (std::exchange(displayingCardFlag, false)) cardListHolder->DisplayCard(rawCard, false, 0);
}

}  // namespace sb
