// The arguments and results of the functions for packs, bundles and single cards.
#pragma once

#include "protocol/records/account_calls.h"
#include "protocol/records/pack_box.h"

namespace sb {

// "createNewBox"
struct NewBoxArgs {
  std::string boxId;
  SB_FIELDS(boxId)
};

// "openBooster"
struct OpenBoosterArgs {
  std::string boxId;
  int packIndex = 0;
  std::string itemInstanceId;
  SB_FIELDS(boxId, packIndex, itemInstanceId)
};

// "onBundlePurchased"
struct BundleArgs {
  std::string bundleId;
  SB_FIELDS(bundleId)
};

// The result of "onBundlePurchased" and "redeemCoupon".
struct GrantedItems {
  std::optional<std::vector<GrantedPrizeData>> grantedItems;
  SB_FIELDS(grantedItems)
};

inline constexpr char kGemsItemClass[] = "Gems";

// "buyCard", and "sellCard" for one copy.
struct SingleCardArgs {
  std::string CardId;
  SB_FIELDS(CardId)
};

// "sellCard" for many.
struct BulkSaleArgs {
  CardCounts CardIds;
  SB_FIELDS(CardIds)
};

// What "buyCard" charged or "sellCard" paid.
struct GoldMoved {
  int Gold = 0;
  SB_FIELDS(Gold)
};
// Never below none, nor more than an account holds.
void ReadJson(const JsonCursor& json, GoldMoved& moved);

}  // namespace sb
