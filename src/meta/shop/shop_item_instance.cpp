/*
 * Finds the card behind a shop item by its catalogue id in the game content.
 */
#include "meta/shop/shop_item_instance.h"

#include "cards/content/game_content.h"

namespace sb {

const RawCardScript* individualCard(const ItemData& item) {
  if (item.itemCategory != ShopItemCategory::IndividualCards) return nullptr;
  return GameContent::Get().FindCard(item.catalogId);
}

}  // namespace sb
