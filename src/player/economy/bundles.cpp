/*
 * Turns bundles, coupons and the daily deal into goods on the player's account. Bundles and
 * coupons share one path: the back end's prize list is first checked by CanHold and then applied
 * by ProcessBundlePrizes, which sorts prizes by item class. The balances, the card collection, the
 * pack boxes and the experience boost are the state they change.
 */
#include <cstdint>
#include <limits>
#include <map>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/settings/game_static_data.h"
#include "engine/localization.h"
#include "meta/shop/shop_database.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/shop_calls.h"

namespace sb {

void PlayerDataManager::DownloadShop(Completion done) {
  shopDatabase->DownloadOnlineContent(dailyStore, std::move(done));
}

void PlayerDataManager::OnBundlePurchased(const ShopItemInstance& bundle, GoodsReceived done) {
  const auto fail = [done](const BackendError&) {
    done(false, {BackendErrorCode::Unknown, Translate("MenuShop/Error/BundleOutstanding")}, {});
  };
  // The bundle's entries are copied, because the reference to the bundle may no longer be valid
  // when the answer arrives.
  const auto receive = [=, this,
                        entries = bundle.localItem.bundleItems](const GrantedItems& grant) {
    // Checked before any balance moves, so a refused grant changes nothing.
    if (!grant.grantedItems || !CanHold(*grant.grantedItems)) return fail({});
    for (const ItemData& entry : entries) {
      if (entry.itemCategory == ShopItemCategory::Gold)
        playerGold = MovedBalance(playerGold, entry.itemQuantity);
      if (entry.itemCategory == ShopItemCategory::Gems)
        playerGems = MovedBalance(playerGems, entry.itemQuantity);
    }
    done(true, {}, ProcessBundlePrizes(*grant.grantedItems));
  };
  CallForResult<GrantedItems>(
      this, Recorded(FunctionCall("onBundlePurchased", BundleArgs{bundle.id()})), receive, fail);
}

void PlayerDataManager::RedeemCoupon(const std::string& coupon, GoodsReceived done) {
  const auto onAnswer = [=, this](const ServerFunctionResult& answer) {
    // An answer that cannot be read becomes an empty grant, which fails below with an empty error.
    const GrantedItems grant = answer.As<GrantedItems>().value_or(GrantedItems{});
    if (!grant.grantedItems || !CanHold(*grant.grantedItems)) return done(false, {}, {});
    gameAnalytics->SendRedeemCoupon(coupon, true);
    done(true, {}, ProcessBundlePrizes(*grant.grantedItems));
  };
  CallWithPlayerEntry(this, FunctionCall("redeemCoupon", coupon), onAnswer,
                      [=, this](const BackendError& error) {
                        gameAnalytics->SendRedeemCoupon(coupon, false);
                        done(false, error, {});
                      });
}

// The back end keeps no more copies of a card than a stack holds, so prizes that would make more
// are none of its answers.
bool PlayerDataManager::CanHold(const std::vector<GrantedPrizeData>& prizes) const {
  std::map<const RawCardScript*, std::int64_t> copies;
  for (const GrantedPrizeData& prize : prizes) {
    // These classes are not cards, so the limit on copies does not concern them.
    if (prize.ItemClass == kBoosterItemClass || prize.ItemClass == kGemsItemClass ||
        prize.ItemClass == kXpBoostItemClass) {
      continue;
    }
    const RawCardScript* card = cardCollection->GetCard(prize.ItemId);
    // An unknown id does not block the grant; ProcessBundlePrizes logs it and moves on.
    if (!card) continue;
    // The owned copies are the starting value only when a card is first met; later prizes add to
    // the same total. Owning 2 and receiving 3 and then 4 gives 5 and then 9, and each total is
    // held against the limit.
    auto [held, first] = copies.try_emplace(card, ownedCardsCollection.GetOwnedCopies(card));
    if ((held->second += prize.Quantity) > kMaxStackUses) {
      Log::Error("Prizes cannot take {} to {} copies", prize.ItemId, held->second);
      return false;
    }
  }
  return true;
}

// Does not check the limit on copies itself, so callers must run CanHold first. Prizes are applied
// in order, with one save at the end.
BundleContents PlayerDataManager::ProcessBundlePrizes(const std::vector<GrantedPrizeData>& prizes) {
  BundleContents contents;
  for (const GrantedPrizeData& prize : prizes) {
    if (prize.ItemClass == kBoosterItemClass) {
      if (prize.OnlineBoosterData) GrantBooster(*prize.OnlineBoosterData);
    } else if (prize.ItemClass == kGemsItemClass) {
      // The number of gems comes from the shop entry with this id, not from the prize's quantity.
      // Without such an entry no gems are added.
      const auto entry = std::ranges::find(shopDatabase->gems, prize.ItemId, &ShopItemInstance::id);
      if (entry != shopDatabase->gems.end())
        playerGems = MovedBalance(playerGems, (*entry)->localItem.itemData.itemQuantity);
    } else if (prize.ItemClass == kXpBoostItemClass) {
      contents.xpDaysAdded += AddXpBoost(prize.Quantity);
    } else if (const RawCardScript* card = cardCollection->GetCard(prize.ItemId)) {
      ownedCardsCollection.AddCard(card, true, prize.Quantity);
      contents.cards.emplace_back(card, prize.Quantity, true);
    } else {
      Log::Warning("Item received in coupon that can't be processed: class {}, id {}, quantity {}",
                   prize.ItemClass, prize.ItemId, prize.Quantity);
    }
  }
  SavePlayerData();
  return contents;
}

bool PlayerDataManager::IsDailyDealAvailable() const {
  return !shopDatabase->dailyItems.empty() && !dailyLimits.DailyDeal;
}

void PlayerDataManager::OnDailyDealPurchased() {
  // Set before the call goes out, so the deal is closed at once without waiting for an answer.
  dailyLimits.DailyDeal = true;
  CallFunction(this, Recorded(FunctionCall("onDailyDealPurchased")));
}

int PlayerDataManager::AddXpBoost(int extraDays) {
  // The seconds of one boost are counted in an int.
  constexpr int kMaxDays = std::numeric_limits<int>::max() / GameStaticData::secsInXpDay;
  // Refuses negative days as well as counts whose seconds would overflow the multiplication below.
  if (extraDays < 0 || extraDays > kMaxDays) {
    Log::Error("A boost of {} days cannot be added", extraDays);
    return 0;
  }
  const int seconds = extraDays * GameStaticData::secsInXpDay;
  // Time is added to the later of the current end and now. A boost with 2 days left grows by 3 to
  // 5 days, while an expired one gets 3 days from now.
  xpBoostUntil = std::max(xpBoostUntil, Clock::UtcNow()) + std::chrono::seconds(seconds);
  return seconds;
}

TimeSpan PlayerDataManager::GetXpBoostTimeRemaining() const {
  // An expired boost gives zero, not a negative time.
  return std::max(xpBoostUntil - Clock::UtcNow(), TimeSpan::zero());
}

}  // namespace sb
