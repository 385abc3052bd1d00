/*
 * Runs one slot of the counter: it shows a single item or one part of a bundle, sells it, and
 * answers a press. The setup methods store what the buy button will sell, then fill picture, card,
 * quantity and price. Holding a slot lifts a card whose face is shown and describes any other
 * goods; letting go undoes either. Slots are used again for other goods, so each setup sets every
 * part on or off anew.
 */
#include "meta/shop/counter/shop_item_button.h"

#include "cards/art/card_sprites.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "meta/shop/counter/shop_counter_manager.h"
#include "meta/shop/counter/shop_display_card.h"
#include "meta/shop/shop_item_instance.h"

namespace sb {
namespace {

Picture PictureOf(const ItemData& item, const CardSprites& sprites) {
  // Asked before the category, so boosters of every kind get their picture by quantity and army.
  if (item.isBooster()) return sprites.GetBoosterSprite(item.itemQuantity, item.itemArmy);
  switch (item.itemCategory) {
    case ShopItemCategory::Gems: return sprites.GetGemsSprite(item.itemQuantity);
    case ShopItemCategory::XpBoost: return sprites.shopXpBoostSprite;
    case ShopItemCategory::IndividualCards:
    // These are shown by the card display, so the main picture stays empty.
    case ShopItemCategory::RandomCard: return {};
    default:
      if (item.itemSprite.empty()) Log::Error("A {} item has no picture", item.itemCategory);
      return Picture(item.itemSprite);
  }
}

}  // namespace

void BuyButtonScript::SetPriceText(std::string text, bool showGemIcon) {
  buttonText->SetText(std::move(text));
  buttonIcon->SetActive(showGemIcon);
}

void ShopItemButton::SetupShopItem(std::shared_ptr<ShopItemInstance> item,
                                   const CardSprites& sprites, bool isDailyDeal) {
  shopItem = std::move(item);
  dailyDeal = isDailyDeal;
  ShowContent(shopItem->localItem.itemData, sprites);
  SetupButton();
}

void ShopItemButton::SetupBundleItem(std::shared_ptr<ShopItemInstance> bundle, int index,
                                     bool showButton, const CardSprites& sprites,
                                     bool isDailyDeal) {
  // The slot keeps the whole bundle as the thing to buy, while ShowContent is given only the part
  // at this index. Pressing the button therefore buys all of it.
  shopItem = std::move(bundle);
  dailyDeal = isDailyDeal;
  ShowContent(shopItem->localItem.bundleItems.at(index), sprites);
  // Hidden explicitly, since the slot may still have its button from earlier goods.
  showButton ? SetupButton() : buyButton->SetActive(false);
}

void ShopItemButton::ShowContent(const ItemData& content, const CardSprites& sprites) {
  itemData = content;
  SetupItemSprite(sprites);
  SetupItemCounter();
}

void ShopItemButton::SetupItemSprite(const CardSprites& sprites) {
  mainImage->SetPicture(PictureOf(itemData, sprites));
  premiumMark->SetActive(itemData.itemCategory == ShopItemCategory::PremiumBooster);

  // Null unless the item is a particular card. A particular card shows its face, a random one its
  // back, and other goods hide the card display.
  const RawCardScript* card = individualCard(itemData);
  const bool isRandom = itemData.itemCategory == ShopItemCategory::RandomCard;
  if (card) individualCardDisplay->SetRawCardData(card, sprites, 0);
  if (isRandom)
    individualCardDisplay->SetRandomCard(sprites, CardArmy::Neutral, itemData.catalogId);
  individualCardDisplay->SetActive(card || isRandom);
}

void ShopItemButton::SetupButton() {
  buyButton->SetActive(true);
  buyButton->SetPriceText("  " + std::to_string(shopItem->price), true);
}

void ShopItemButton::SetupItemCounter() {
  const bool isBoost = itemData.itemCategory == ShopItemCategory::XpBoost;
  // A boost of 3 reads "3d" and always shows its plate. Other goods show theirs from a quantity of
  // 2, so a single item has none unless showQuantity asks for it.
  itemCounterText->SetText(std::to_string(itemData.itemQuantity) + (isBoost ? "d" : ""));
  itemCounterText->Parent()->SetActive(isBoost || itemData.showQuantity ||
                                       itemData.itemQuantity >= 2);
}

void ShopItemButton::ShowCentered(bool centered) {
  // Counted from the resting place and not from the present one, so repeated calls do not add up.
  node->SetLocalPosition(startPos + Vec2(centered ? centeredXOffset : 0, 0));
}

// A random card lies with its back up and does not count. Pressing it brings up a description
// instead of lifting the card.
bool ShopItemButton::IsDisplayingCardShopItem() const {
  return individualCardDisplay->IsActive() && !individualCardDisplay->cardBack->IsActive();
}

void ShopItemButton::ClickBuy() { manager->ClickBuyShopItem(shopItem, dailyDeal); }

void ShopItemButton::OnPointerPress() {
  if (!shopItem) return;
  held = true;
  if (!IsDisplayingCardShopItem()) {
    return manager->ShowItemDesc(GameStaticData::GetShopItemDesc(itemData));
  }
  DisplayIndivCardPerspective();
  // PoseCard stops the tweens that are running, so the move has to start after it.
  PoseCard(0, indivCardDisplayScale);
  // The target is in the world, so a card from any slot rises to the same spot. The way back uses
  // a local position, which belongs to the slot.
  individualCardDisplay->node->MoveTo({0, 1}, timeToMoveIndivCard).Ease(Ease::InOutCubic);
}

void ShopItemButton::OnPointerRelease() {
  // Acts once for each press: a release without a press before it finds the flag down and does
  // nothing.
  if (!std::exchange(held, false)) return;
  if (!IsDisplayingCardShopItem()) manager->StopShowingItemDesc();
  // Also when the goods were changed under the pointer, so that the card is never left lifted.
  PoseCard(indivCardStartRot, indivCardStartScale)
      .OnComplete(this, &ShopItemButton::RevertIndivCardPerspective);
  individualCardDisplay->node->MoveLocalTo(indivCardStartPos, timeToMoveIndivCard)
      .Ease(Ease::InOutCubic);
}

// Stopping the old tweens lets a quick press or release take over from wherever the card is. The
// scale tween is returned so that the release can hang the change of layer on its end, and the
// card stays in front until it has shrunk back.
Tween ShopItemButton::PoseCard(float rotation, float scale) {
  Node* card = individualCardDisplay->node;
  card->KillTweens();
  card->RotateTo(rotation, timeToMoveIndivCard).Ease(Ease::InOutCubic);
  return card->ScaleTo(scale, timeToMoveIndivCard).Ease(Ease::InOutCubic);
}

// Brings the card to the layer of the effects while it is held, so that it is not covered by
// neighbouring goods.
void ShopItemButton::DisplayIndivCardPerspective() {
  individualCardDisplay->node->SetSortingLayer(SortingLayer::GameFX);
}

void ShopItemButton::RevertIndivCardPerspective() {
  individualCardDisplay->node->SetSortingLayer(SortingLayer::Elements);
}

}  // namespace sb
