/*
 * Builds box ids and loads the shop's content once, on first use.
 */
#include "protocol/records/shop_items.h"

#include "base/content_file.h"

namespace sb {

// Uses the enumerators' numbers, so renumbering them would orphan stored ids.
std::string PackBoxId(ShopItemCategory category, CardArmy army) {
  return fmt::format("{}:{}", static_cast<int>(category), static_cast<int>(army));
}

const ShopContent& AuthoredShop() {
  static const auto shop = LoadContent<ShopContent>("shop/items.json");
  return shop;
}

}  // namespace sb
