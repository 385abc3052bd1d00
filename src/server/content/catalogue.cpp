/*
 * Builds the shop's offers from the authored shop whenever a shelf is asked, so that they follow
 * the caller and the time of the call. StandingItems and TodaysDeal choose the items, OfferOf
 * pairs each with its price and delivery, and OnceADay wraps those of the day's deal. MainStore
 * and Bundles split the standing items between them by whether an item has bundle items.
 * AuthoredCatalogue ties the shelves to store ids and each kind of pack to its opening.
 */
#include "server/content/catalogue.h"

#include <random>

#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/calendar.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/shop/bundles.h"
#include "server/functions/shop/goods.h"
#include "server/functions/shop/packs.h"
#include "server/functions/shop/shop_rules.h"
#include "server/functions/shop/special_offers.h"
#include "server/refusal.h"

namespace sb {
namespace {

using Offers = std::vector<Catalogue::Offer>;

constexpr int kDailyItems = 3;

// Packs are answered with their stack, and anything else with a receipt.
Catalogue::Offer OfferOf(const ShopItem& item, const std::string& soldAs) {
  // Holds a copy of the item, because the list it came from is gone by the time the delivery runs.
  const auto deliver = [item](CallContext& call) {
    const ItemData& content = item.itemData;
    if (!item.bundleItems.empty()) {
      OweBundle(call, item.itemName);
    } else {
      GrantGoods(call, content);
      if (content.isBooster()) {
        return std::vector{
            *call.caller.Items().Find(PackItemId(content.itemCategory, content.itemArmy))};
      }
    }
    return std::vector{InventoryItem{.ItemId = item.itemName}};
  };
  return {soldAs, item.gemsPrice, deliver};
}

// All offers of the day share the one DailyDeal flag, so buying any of them uses up the deal in
// both the daily store and the bundles. The flag is saved before the delivery, and a delivery that
// refuses takes it back with the rest.
Catalogue::Offer OnceADay(Catalogue::Offer offer) {
  offer.deliver = [deliver = offer.deliver](CallContext& call) {
    OnlineDailyLimits limits = TodaysLimits(call);
    Require(!std::exchange(limits.DailyDeal, true), "Today's deal has been bought.",
            BackendErrorCode::LimitReached);
    SaveLimits(call, limits);
    return deliver(call);
  };
  return offer;
}

// The same for everybody, all day.
std::vector<ShopItem> TodaysCards(const CallContext& call) {
  const ShopRules& rules = AuthoredShopRules();
  // Seeded with the day alone, and reduced with % because the standard fixes this generator's
  // numbers but not those of its distributions. A rarity without cards draws no number.
  std::mt19937 ofTheDay(DayNumber(call.now));
  std::vector<ShopItem> items;
  for (const int rarity : rules.dailyCardRarities) {
    const auto cards = CardsInCirculation(call, rarity, CardArmy::Neutral);
    if (cards.empty()) continue;
    const std::string& id = cards[ofTheDay() % cards.size()]->uniqueId;
    items.push_back(
        {.itemName = id,
         .gemsPrice = rules.dailyCardPrices.at(rarity),
         .itemData = {.itemCategory = ShopItemCategory::IndividualCards, .catalogId = id}});
  }
  return items;
}

// The next few of the list, going round and round.
std::vector<ShopItem> InTurn(const std::vector<ShopItem>& all, int turn, int count) {
  std::vector<ShopItem> items;
  // With 7 items, turn 2 and a count of 3, this gives the items at 6, 0 and 1. The smaller bound
  // keeps an item from appearing twice and an empty list from reaching the % by zero.
  for (int i = 0; i < std::min(count, Count(all)); ++i)
    items.push_back(all[(turn * count + i) % all.size()]);
  return items;
}

std::vector<ShopItem> TodaysDeal(const CallContext& call) {
  // Day 20002 gives turn 6667 and kind 1, so boosters. The turn rises once in three days, which
  // moves each list on by one step whenever its kind comes round.
  const auto [turn, kind] = std::div(DayNumber(call.now), 3);
  if (kind == 0) return TodaysCards(call);
  if (kind == 1) return InTurn(AuthoredShop().dailyBoosterItems, turn, kDailyItems);
  return InTurn(AuthoredShop().bundleShopItems.itemCollection, turn, 1);
}

// With the items of the special offers that the caller's game shows now.
std::vector<ShopItem> StandingItems(const CallContext& call) {
  std::vector<ShopItem> items = AuthoredShop().boosterShopItems.itemCollection;
  for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
    std::ranges::copy_if(offer.itemCollection, std::back_inserter(items),
                         [&](const ShopItem& item) { return IsOnOfferTo(call, offer, item); });
  }
  return items;
}

Offers MainStore(CallContext& call) {
  Offers offers;
  for (const ShopItem& item : StandingItems(call)) {
    if (item.bundleItems.empty()) offers.push_back(OfferOf(item, item.itemName));
  }
  return offers;
}

Offers DailyStore(CallContext& call) {
  Offers offers;
  for (const ShopItem& item : TodaysDeal(call))
    offers.push_back(OnceADay(OfferOf(item, item.itemName)));
  return offers;
}

Offers Bundles(CallContext& call) {
  Offers offers;
  for (const ShopItem& item : StandingItems(call)) {
    if (!item.bundleItems.empty()) offers.push_back(OfferOf(item, item.inAppPurchaseId));
  }
  // A bundle of the day is also in the daily store, there under its itemName.
  for (const ShopItem& item : TodaysDeal(call)) {
    if (!item.bundleItems.empty()) offers.push_back(OnceADay(OfferOf(item, item.inAppPurchaseId)));
  }
  return offers;
}

}  // namespace

Catalogue AuthoredCatalogue() {
  Catalogue catalogue;
  catalogue.stores = {
      {Catalogue::kMainStore, MainStore}, {Catalogue::kDailyStore, DailyStore}, {"", Bundles}};
  for (const auto& [category, army] : PackKinds()) {
    catalogue.containers[PackItemId(category, army)] = [category = category,
                                                        army = army](CallContext& call) {
      return OpenPack(call, category, army);
    };
  }
  return catalogue;
}

}  // namespace sb
