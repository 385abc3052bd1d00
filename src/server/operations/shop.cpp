// Listing a store, buying from it, and opening a container.
#include <algorithm>

#include "server/content/server_content.h"
#include "server/operations/operation_table.h"

namespace sb {
namespace {

using enum BackendErrorCode;

// An empty version stands for the current catalogue; any other must match kVersion, so a client
// built for another catalogue is refused and not shown different goods.
const Catalogue& CatalogueOfVersion(const CallContext& call, const std::string& version) {
  Require(version.empty() || version == Catalogue::kVersion, "There is no such catalogue.",
          NotFound);
  return call.Content().catalogue;
}

std::vector<Catalogue::Offer> OffersOf(CallContext& call, const std::string& version,
                                       const std::string& storeId) {
  const auto& stores = CatalogueOfVersion(call, version).stores;
  const auto store = stores.find(storeId);
  Require(store != stores.end(), "There is no such store.", NotFound);
  // A store is a function and not a fixed list: its offers are worked out for this call, and may
  // differ from one call to the next.
  return store->second(call);
}

std::vector<StoreItem> GetStoreItems(OperationContext& call, const request::GetStoreItems& get) {
  std::vector<StoreItem> items;
  for (const Catalogue::Offer& offer : OffersOf(call, get.catalogVersion, get.storeId)) {
    items.push_back({offer.itemId, {{kGemsCurrency, offer.gemsPrice}}});
  }
  return items;
}

std::vector<InventoryItem> PurchaseItem(OperationContext& call,
                                        const request::PurchaseItem& purchase) {
  // The offers are worked out afresh, not remembered from the listing. If the client saw a price
  // of 100 gems and the offer now costs 120, the purchase ends in PriceChanged before anything is
  // spent.
  const auto offers = OffersOf(call, purchase.catalogVersion, purchase.storeId);
  const auto offer = std::ranges::find(offers, purchase.itemId, &Catalogue::Offer::itemId);
  Require(offer != offers.end(), "That is not for sale.", NotFound);
  Require(purchase.currency == kGemsCurrency && purchase.price == offer->gemsPrice,
          "The item has another price.", PriceChanged);
  // Payment comes before delivery, so if Spend throws, nothing is handed over.
  call.caller.Gems().Spend(offer->gemsPrice);
  return offer->deliver(call);
}

std::vector<InventoryItem> UnlockContainer(OperationContext& call,
                                           const request::UnlockContainer& unlock) {
  const auto& containers = CatalogueOfVersion(call, unlock.catalogVersion).containers;
  const auto container = containers.find(unlock.containerItemId);
  Require(container != containers.end(), "That cannot be opened.", NotFound);
  // The container is looked up first, so an id that cannot be opened costs the player nothing, and
  // it is taken before its contents are given, so that one container is not opened twice.
  call.caller.Items().Take(unlock.containerItemId);
  return container->second(call);
}

}  // namespace

void AddShopOperations(OperationTable& table) {
  table.Add(GetStoreItems);
  table.Add(PurchaseItem);
  table.Add(UnlockContainer);
}

}  // namespace sb
