// A box of booster packs of one kind, and the records in which the back end grants packs.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/enums.h"
#include "base/fields.h"
#include "base/json_fwd.h"
#include "protocol/records/shop_items.h"

namespace sb {

struct PackBoxData {
  static constexpr int kSlots = 10;
  static constexpr int kPackPictures = 15;

  // Each makes a full box with a fresh set of pictures.
  PackBoxData();
  PackBoxData(ShopItemCategory category, int packsUnopened, CardArmy army);
  explicit PackBoxData(const ItemData& item);

  std::string itemCatalogId;    // Of the inventory item that counts the owned packs.
  std::string itemInventoryId;  // Its instance id.
  std::string itemID;           // See PackBoxId.
  std::vector<bool> emptySlots;
  bool legendaryFound = false;  // Since the box was last filled.
  std::vector<int> slotSpriteIndexes;
  int packsUnopened = 0;  // Those the player owns, however many stand in the box.
  CardArmy armyColor = CardArmy::Neutral;
  ShopItemCategory category = ShopItemCategory::NormalBooster;
  SB_FIELDS(itemCatalogId, itemInventoryId, itemID, emptySlots, legendaryFound, slotSpriteIndexes,
            packsUnopened, armyColor, category)

  // For a box that was read: takes the category and army from the id, and sees to it that there
  // is a flag and a valid picture for every slot.
  void Init();
  // Ties the box to the inventory item that counts its packs.
  void Holds(std::string catalogId, std::string inventoryId, int packs);
  // Fills the box again.
  void Reset();

  static std::vector<int> RandomPackPictures();
};
// Its packs are those of one stack of the inventory.
void ReadJson(const JsonCursor& json, PackBoxData& box);

// There is a box for each kind of pack at most: a category and an army.
inline constexpr std::size_t kMaxPackBoxes =
    kEnumerators<ShopItemCategory>.size() * kEnumerators<CardArmy>.size();

// One granted inventory item.
struct GrantedItemInstancePrivate {
  std::string Annotation;
  std::vector<std::string> BundleContents;
  std::string BundleParent;
  std::string CatalogVersion;
  std::string CharacterId;
  std::map<std::string, std::string> CustomData;
  std::string DisplayName;
  std::optional<std::string> Expiration;  // ISO 8601, as is PurchaseDate.
  std::string ItemClass;
  std::string ItemId;
  std::string ItemInstanceId;
  std::string BackendPlayerId;
  std::optional<std::string> PurchaseDate;
  std::optional<int> RemainingUses;
  bool Result = false;
  std::string UnitCurrency;
  std::int64_t UnitPrice = 0;
  std::optional<int> UsesIncrementedBy;
  SB_FIELDS(Annotation, BundleContents, BundleParent, CatalogVersion, CharacterId, CustomData,
            DisplayName, Expiration, ItemClass, ItemId, ItemInstanceId, BackendPlayerId,
            PurchaseDate, RemainingUses, Result, UnitCurrency, UnitPrice, UsesIncrementedBy)
};
// Its uses are those of one stack of the inventory.
void ReadJson(const JsonCursor& json, GrantedItemInstancePrivate& item);

struct OnlineBoosterData {
  std::optional<PackBoxData> boxData;  // A box that the player did not have before.
  std::vector<GrantedItemInstancePrivate> grantedBoosters;
  std::string catalogItemId;
  SB_FIELDS(boxData, grantedBoosters, catalogItemId)
};

// The result of "OnPlayerRegistered".
struct OnlineRegistrationData {
  std::optional<OnlineBoosterData> BoosterData;
  int NumberGranted = 0;
  SB_FIELDS(BoosterData, NumberGranted)
};

// One of the "grantedItems" of "onBundlePurchased" and "redeemCoupon".
struct GrantedPrizeData {
  std::string ItemClass;
  std::string ItemId;
  int Quantity = 0;
  std::optional<sb::OnlineBoosterData> OnlineBoosterData;
  SB_FIELDS(ItemClass, ItemId, Quantity, OnlineBoosterData)
};
// A quantity is no more than one stack of the inventory holds.
void ReadJson(const JsonCursor& json, GrantedPrizeData& prize);

}  // namespace sb
