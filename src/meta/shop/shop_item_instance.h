// An entry of the catalogue as the counter shows it, and what a bought bundle turned out to hold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/decks/owned_cards.h"
#include "protocol/records/shop_items.h"

namespace sb {

struct ShopItemInstance {
  explicit ShopItemInstance(ShopItem item)
      : localItem(std::move(item)), price(localItem.gemsPrice) {}

  ShopItem localItem;
  int price;  // In gems. The daily store may set another than the item's own.

  const std::string& id() const { return localItem.itemName; }
  bool IsBundle() const { return !localItem.bundleItems.empty(); }
};

using ShopItemInstances = std::vector<std::shared_ptr<ShopItemInstance>>;

// The card of an IndividualCards item, or null.
const RawCardScript* individualCard(const ItemData& item);

struct BundleContents {
  std::vector<OwnedCard> cards;
  std::int64_t xpDaysAdded = 0;  // In seconds, despite its name.
};

}  // namespace sb
