// What the shop sells, as content/shop/items.json describes it to the game and to the back end.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/records/card_army.h"

namespace sb {

enum class ShopItemCategory {
  NormalBooster = 0,
  PremiumBooster = 1,
  Bundle = 2,
  Gems = 3,
  Gold = 4,
  IndividualCards = 5,
  WarlordUnlock = 6,
  Expansion1Booster = 7,
  RandomCard = 8,
  XpBoost = 9,
};
BOOST_DESCRIBE_ENUM(ShopItemCategory, NormalBooster, PremiumBooster, Bundle, Gems, Gold,
                    IndividualCards, WarlordUnlock, Expansion1Booster, RandomCard, XpBoost)

// The id of the box that holds such packs, such as "0:3".
std::string PackBoxId(ShopItemCategory category, CardArmy army);

// What one item or prize holds.
struct ItemData {
  ShopItemCategory itemCategory = ShopItemCategory::NormalBooster;
  std::string itemSprite;     // The id of a picture, for content that no other rule draws.
  int itemQuantity = 1;       // Packs, gems, gold or days of experience boost.
  bool showQuantity = false;  // Even when it is 1.
  bool hiddenPrize = false;   // Covered until it is revealed.
  std::string catalogId;      // The card's id, or the kind of random card.
  CardArmy itemArmy = CardArmy::Neutral;
  std::string stageString;  // A label over a prize.
  SB_FIELDS(itemCategory, itemSprite, itemQuantity, showQuantity, hiddenPrize, catalogId, itemArmy,
            stageString)

  bool isBooster() const {
    return itemCategory == ShopItemCategory::NormalBooster ||
           itemCategory == ShopItemCategory::PremiumBooster;
  }
  bool isContainer() const { return isBooster() || itemCategory == ShopItemCategory::Gems; }
  std::string packBoxId() const { return PackBoxId(itemCategory, itemArmy); }
};

struct ShopItem {
  std::string itemName;         // Its id in the back end's catalogue.
  std::string inAppPurchaseId;  // The catalogue id under which a bundle is bought.
  int gemsPrice = 0;
  ItemData itemData;
  std::vector<ItemData> bundleItems;  // An item that has any is a bundle.
  SB_FIELDS(itemName, inAppPurchaseId, gemsPrice, itemData, bundleItems)
};

// A list of items. All but the list itself matters only where it defines a special offer.
struct ShopItemCollection {
  std::string collectionId;
  std::vector<ShopItem> itemCollection;
  int minutesLeft = -1;  // How long the offer runs.
  bool repeatableOffer = false;
  int priority = 0;
  bool filterByInitialArmy = false;
  SB_FIELDS(collectionId, itemCollection, minutesLeft, repeatableOffer, priority,
            filterByInitialArmy)

  int GetNumOfItems() const { return static_cast<int>(itemCollection.size()); }
};

struct ShopContent {
  ShopItemCollection gemsShopItems;
  ShopItemCollection boosterShopItems;
  ShopItemCollection eventEntranceItems;
  ShopItemCollection bundleShopItems;
  std::vector<ShopItemCollection> specialShopItems;  // One for each offer.
  std::vector<ShopItem> dailyBoosterItems;           // Those that the daily store may name.
  SB_FIELDS(gemsShopItems, boosterShopItems, eventEntranceItems, bundleShopItems, specialShopItems,
            dailyBoosterItems)
};

// Read on first use. Throws JsonError.
const ShopContent& AuthoredShop();

// One element of the user data "SpecialOffers".
struct SpecialOfferData {
  std::string id;
  std::int64_t startedTicks = 0;
  bool available = false;
  SB_FIELDS(id, startedTicks, available)
};

}  // namespace sb
