/*
 * Reads the shop's rules on the first call, once even among threads, and returns that copy
 * afterwards.
 */
#include "server/shop/shop_rules.h"

#include "base/files.h"
#include "base/json.h"

namespace sb {

const ShopRules& AuthoredShopRules() {
  static const ShopRules rules = [] {
    ShopRules read;
    ReadContentFile(ContentFolder() / "server/shop.json", read);
    return read;
  }();
  return rules;
}

}  // namespace sb
