/*
 * Hands over the authored contents of bundles and coupons. A purchase puts a bundle id on a list
 * in the player's private data; from there either OnBundlePurchased settles one entry, or
 * GrantOwedBundles settles the whole list and removes it. Coupons skip the list and leave a mark
 * for each code used. Both ways end in GrantAll, which passes the items to GrantGoods one by one.
 */
#include "server/functions/shop/bundles.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "protocol/records/shop_calls.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/function_table.h"
#include "server/functions/shop/goods.h"
#include "server/functions/shop/shop_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kOwedKey[] = "OwedBundles";

std::vector<std::string> OwedBundles(const CallContext& call) {
  return call.caller.PrivateData().Get<std::vector<std::string>>(kOwedKey);
}

// Empty for a bundle that has left the catalogue.
std::vector<ItemData> ContentsOf(const std::string& bundleId) {
  // A copy, so that the ordinary bundles can be appended and searched in the same loop. The
  // special lists come first and win if a name is in both.
  std::vector<ShopItemCollection> lists = AuthoredShop().specialShopItems;
  lists.push_back(AuthoredShop().bundleShopItems);
  for (const ShopItemCollection& list : lists) {
    const auto item = std::ranges::find(list.itemCollection, bundleId, &ShopItem::itemName);
    if (item != list.itemCollection.end()) return item->bundleItems;
  }
  return {};
}

// The answer can be shorter than the items, because some goods, such as gold, are credited without
// an entry.
GrantedItems GrantAll(const CallContext& call, const std::vector<ItemData>& items) {
  std::vector<GrantedPrizeData> granted;
  for (const ItemData& item : items)
    std::ranges::move(GrantGoods(call, item), std::back_inserter(granted));
  return {granted};
}

GrantedItems OnBundlePurchased(CallContext& call, const BundleArgs& args) {
  std::vector<std::string> owed = OwedBundles(call);
  const auto bundle = std::ranges::find(owed, args.bundleId);
  Require(bundle != owed.end(), "That bundle is not owed.");
  // Erases a single entry: a bundle bought twice is on the list twice, and each call hands over
  // one. If the bundle has left the catalogue, the debt is still cleared and the answer is empty.
  owed.erase(bundle);
  call.caller.PrivateData().Set(kOwedKey, owed);
  return GrantAll(call, ContentsOf(args.bundleId));
}

GrantedItems RedeemCoupon(CallContext& call, const std::string& typed) {
  // Typing " gift5 " gives "GIFT5", so authored codes must be in upper case to be found. The mark
  // is built from this form too, so another spelling of the same code does not count as unused.
  const std::string code = boost::to_upper_copy(boost::trim_copy(typed));
  const auto& coupons = AuthoredShopRules().coupons;
  const std::string usedKey = "CouponUsed:" + code;
  // An unknown code and a used one get the same refusal.
  Require(coupons.contains(code) && !call.caller.PrivateData().Has(usedKey),
          "That code is not valid.");
  call.caller.PrivateData().Set(usedKey, true);
  return GrantAll(call, coupons.at(code));
}

// The purchase itself used the deal up; a late notice must not spend the next day's.
bool OnDailyDealPurchased(CallContext& call) { return TodaysLimits(call).DailyDeal; }

}  // namespace

void OweBundle(const CallContext& call, const std::string& bundleId) {
  std::vector<std::string> owed = OwedBundles(call);
  owed.push_back(bundleId);
  call.caller.PrivateData().Set(kOwedKey, owed);
}

void GrantOwedBundles(const CallContext& call) {
  // Walks a copy of the list and drops the grant results, since nobody is waiting for them here.
  for (const std::string& bundleId : OwedBundles(call)) GrantAll(call, ContentsOf(bundleId));
  call.caller.PrivateData().Remove(kOwedKey);
}

void AddBundleFunctions(FunctionTable& table) {
  table.Add("onBundlePurchased", OnBundlePurchased);
  table.Add("redeemCoupon", RedeemCoupon);
  table.Add("onDailyDealPurchased", OnDailyDealPurchased);
}

}  // namespace sb
