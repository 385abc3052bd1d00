#include "server/content/catalogue.h"

#include "protocol/records/shop_items.h"
#include "server/call_context.h"
#include "server/functions/pack_boxes.h"

namespace sb {
namespace {

Catalogue::Delivery Packs(const ItemData& packs) {
  return [packs](CallContext& call) {
    GrantPacks(call.caller, packs.itemCategory, packs.itemArmy, packs.itemQuantity);
    return std::vector{*call.caller.Items().Find(PackItemId(packs.itemCategory, packs.itemArmy))};
  };
}

std::vector<Catalogue::Offer> MainStore(CallContext&) {
  std::vector<Catalogue::Offer> offers;
  for (const ShopItem& item : AuthoredShop().boosterShopItems.itemCollection) {
    if (!item.itemData.isBooster()) continue;
    offers.push_back({item.itemName, item.gemsPrice, Packs(item.itemData)});
  }
  return offers;
}

}  // namespace

Catalogue AuthoredCatalogue() {
  Catalogue catalogue;
  catalogue.stores[Catalogue::kMainStore] = MainStore;
  return catalogue;
}

}  // namespace sb
