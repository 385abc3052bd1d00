/*
 * Builds the shop's items from the authored content and lays the back end's daily store over them.
 * InitializeLocalData has to run first: it sets playerData and fills allItems, the map by item
 * name through which instances are found again. DownloadOnlineContent fetches a store, and
 * SetDailyStore resolves its entries through DailyItemFor and prices them.
 */
#include "meta/shop/shop_database.h"

#include <algorithm>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/settings/game_static_data.h"
#include "net/connection.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

const ShopItem* FindItem(const std::vector<ShopItem>& items, std::string_view itemName) {
  const auto found = std::ranges::find(items, itemName, &ShopItem::itemName);
  return found == items.end() ? nullptr : &*found;
}

// 0 when the store names none.
int GemPrice(const StoreItem& item) {
  // A negative price becomes 0 and so counts as no price.
  const auto price = item.prices.find(kGemsCurrency);
  return price == item.prices.end() ? 0 : std::max(price->second, 0);
}

ShopItem SingleCardItem(const std::string& cardId, int price) {
  return {.itemName = cardId,
          .gemsPrice = price,
          .itemData = {.itemCategory = ShopItemCategory::IndividualCards, .catalogId = cardId}};
}

}  // namespace

// The later registration wins when two items share a name, so bundles, which come last, replace
// earlier entries in allItems. The offers keep pointers into shopContent, which therefore has to
// outlive them. specialOffers is appended to and is expected to be empty.
void ShopDatabase::InitializeLocalData(PlayerDataManager& owner) {
  playerData = &owner;
  const ShopContent& shop = *owner.shopContent;
  gems = RegisterAll(shop.gemsShopItems);
  boosters = RegisterAll(shop.boosterShopItems);
  eventsEntrance = RegisterAll(shop.eventEntranceItems);

  for (const ShopItemCollection& definition : shop.specialShopItems)
    specialOffers.emplace_back(definition);
  // Sorting upwards and then reversing puts the later definition first among equals: priorities 1,
  // 5a, 5b end as 5b, 5a, 1.
  std::ranges::stable_sort(specialOffers, {},
                           [](const SpecialOffer& offer) { return offer.collection->priority; });
  std::ranges::reverse(specialOffers);
  for (const SpecialOffer& offer : specialOffers) {
    // The map shares the offer's own instances, so both see the same price.
    for (const auto& item : offer.items) allItems[item->id()] = item;
  }

  RegisterAll(shop.bundleShopItems);
}

void ShopDatabase::DownloadOnlineContent(const std::string& storeName,
                                         std::function<void(bool, const BackendError&)> callback) {
  if (storeName.empty()) return callback(true, {});
  Connection::Backend().Send(
      request::GetStoreItems{.catalogVersion = GameStaticData::backendCatalog,
                             .storeId = storeName},
      Guarded(playerData,
              [this, callback](const std::vector<StoreItem>& store) {
                // dailyItems is filled before the callback hears of success. Entries that were
                // skipped do not turn it into a failure, and a failed request leaves the previous
                // list in place.
                SetDailyStore(store);
                callback(true, {});
              }),
      Guarded(playerData, [callback](const BackendError& error) { callback(false, error); }));
}

void ShopDatabase::SetDailyStore(std::span<const StoreItem> store) {
  dailyItems.clear();
  for (const StoreItem& entry : store) {
    const int price = GemPrice(entry);
    const std::shared_ptr<ShopItemInstance> item = DailyItemFor(entry.itemId, price);
    if (!item) {
      Log::Warning("The daily store names {}, which the shop cannot sell", entry.itemId);
      continue;
    }
    // With an own price of 500, a store price of 300 gives 300 and a store price of 0 gives 500.
    item->price = price != 0 ? price : item->localItem.gemsPrice;
    dailyItems.push_back(item);
  }
}

std::shared_ptr<ShopItemInstance> ShopDatabase::DailyItemFor(const std::string& itemId,
                                                             int storePrice) {
  const ShopContent& shop = *playerData->shopContent;
  // A card has no authored price to fall back on, so without a store price it is not sold as a
  // card.
  if (storePrice != 0 && playerData->cardCollection->GetCard(itemId)) {
    auto item = FindOrRegister(SingleCardItem(itemId, storePrice));
    // A reused instance still carries the price of an earlier store.
    item->localItem.gemsPrice = storePrice;
    return item;
  }
  if (const ShopItem* booster = FindItem(shop.dailyBoosterItems, itemId))
    return FindOrRegister(*booster);
  // A bundle gets a new instance, which takes over its name in allItems; lists that hold the old
  // instance keep it.
  const ShopItem* bundle = FindItem(shop.bundleShopItems.itemCollection, itemId);
  return bundle ? Register(*bundle) : nullptr;
}

std::shared_ptr<ShopItemInstance> ShopDatabase::Register(const ShopItem& item) {
  return allItems[item.itemName] = std::make_shared<ShopItemInstance>(item);
}

ShopItemInstances ShopDatabase::RegisterAll(const ShopItemCollection& items) {
  ShopItemInstances instances;
  for (const ShopItem& item : items.itemCollection) instances.push_back(Register(item));
  return instances;
}

std::shared_ptr<ShopItemInstance> ShopDatabase::FindOrRegister(const ShopItem& item) {
  const auto found = allItems.find(item.itemName);
  return found == allItems.end() ? Register(item) : found->second;
}

}  // namespace sb
