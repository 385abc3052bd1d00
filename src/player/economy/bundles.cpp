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
  const auto receive = [=, this,
                        entries = bundle.localItem.bundleItems](const GrantedItems& grant) {
    if (!grant.grantedItems) return fail({});
    for (const ItemData& entry : entries) {
      if (entry.itemCategory == ShopItemCategory::Gold) playerGold += entry.itemQuantity;
      if (entry.itemCategory == ShopItemCategory::Gems) playerGems += entry.itemQuantity;
    }
    done(true, {}, ProcessBundlePrizes(*grant.grantedItems));
  };
  CallForResult<GrantedItems>(
      this, Recorded(FunctionCall("onBundlePurchased", BundleArgs{bundle.id()})), receive, fail);
}

void PlayerDataManager::RedeemCoupon(const std::string& coupon, GoodsReceived done) {
  const auto onAnswer = [=, this](const ServerFunctionResult& answer) {
    const GrantedItems grant = answer.As<GrantedItems>().value_or(GrantedItems{});
    if (!grant.grantedItems) return done(false, {}, {});
    gameAnalytics->SendRedeemCoupon(coupon, true);
    done(true, {}, ProcessBundlePrizes(*grant.grantedItems));
  };
  CallWithPlayerEntry(this, FunctionCall("redeemCoupon", coupon), onAnswer,
                      [=, this](const BackendError& error) {
                        gameAnalytics->SendRedeemCoupon(coupon, false);
                        done(false, error, {});
                      });
}

BundleContents PlayerDataManager::ProcessBundlePrizes(const std::vector<GrantedPrizeData>& prizes) {
  BundleContents contents;
  for (const GrantedPrizeData& prize : prizes) {
    if (prize.ItemClass == kBoosterItemClass) {
      if (prize.OnlineBoosterData) GrantBooster(*prize.OnlineBoosterData);
    } else if (prize.ItemClass == kGemsItemClass) {
      const auto entry = std::ranges::find(shopDatabase->gems, prize.ItemId, &ShopItemInstance::id);
      if (entry != shopDatabase->gems.end())
        playerGems += (*entry)->localItem.itemData.itemQuantity;
    } else if (prize.ItemClass == kXpBoostItemClass) {
      contents.xpDaysAdded += AddXpBoost(prize.Quantity);
    } else if (const RawCardScript* card = cardCollection->GetCard(prize.ItemId)) {
      for (int copy = 0; copy < prize.Quantity; ++copy) ownedCardsCollection.AddCard(card, true);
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
  dailyLimits.DailyDeal = true;
  CallFunction(this, Recorded(FunctionCall("onDailyDealPurchased")));
}

int PlayerDataManager::AddXpBoost(int extraDays) {
  const int seconds = extraDays * GameStaticData::secsInXpDay;
  xpBoostUntil = std::max(xpBoostUntil, Clock::UtcNow()) + std::chrono::seconds(seconds);
  return seconds;
}

TimeSpan PlayerDataManager::GetXpBoostTimeRemaining() const {
  return std::max(xpBoostUntil - Clock::UtcNow(), TimeSpan::zero());
}

}  // namespace sb
