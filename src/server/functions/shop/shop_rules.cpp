/*
 * Loads the shop's rules on first use and then reuses them.
 */
#include "server/functions/shop/shop_rules.h"

#include "base/content_file.h"

namespace sb {

const ShopRules& AuthoredShopRules() {
  static const auto rules = LoadContent<ShopRules>("server/shop.json");
  return rules;
}

}  // namespace sb
