/*
 * Buys shop items with gems and hands over what was bought. BuyWithGems sends the purchase, takes
 * the gems once it is confirmed, and passes the items to ReceivePurchase, which files packs into a
 * box or sends other goods to GrantPrize. GrantPrize also serves callers that have no purchase
 * behind them.
 */
#include "base/log.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "meta/shop/shop_item_instance.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

constexpr char kMainStore[] = "MainStore";

// A bundle is requested by its in-app purchase id and without a store; other items use their own
// id and the given store.
request::PurchaseItem PurchaseOf(const ShopItemInstance& item, const std::string& store) {
  return {.catalogVersion = GameStaticData::backendCatalog,
          .storeId = item.IsBundle() ? "" : store,
          .itemId = item.IsBundle() ? item.localItem.inAppPurchaseId : item.id(),
          .currency = kGemsCurrency,
          .price = item.price};
}

}  // namespace

void PlayerDataManager::BuyWithGems(std::shared_ptr<ShopItemInstance> item, bool dailyDeal,
                                    ItemBought done) {
  const request::PurchaseItem purchase = PurchaseOf(*item, dailyDeal ? dailyStore : kMainStore);
  // Stops before any request is sent. The completion gets a null item here, unlike in the later
  // failures, so callers must allow for both.
  if (playerGems < purchase.price) {
    Log::Error("{} costs {} gems, and there are {}", item->id(), purchase.price, playerGems);
    return done(false, {}, nullptr);
  }
  const auto onBought = [=, this](const std::vector<InventoryItem>& purchased) {
    // A confirmed purchase without items counts as failed, and no gems are taken.
    if (purchased.empty()) return done(false, {}, item);
    playerGems -= purchase.price;
    gameAnalytics->SendGemsPurchase(purchase.price, playerGems, item->id());
    // The callback holds the shared item, which keeps it alive until the goods have arrived. The
    // save runs on failure too, because the gems are already spent by then.
    ReceivePurchase(*item, purchased, [=, this](bool ok, const BackendError& error) {
      SavePlayerData();
      done(ok, error, item);
    });
  };
  SendRequest(this, purchase, onBought,
              [=](const BackendError& error) { done(false, error, item); });
}

// A bundle's contents come with a call of their own.
void PlayerDataManager::ReceivePurchase(const ShopItemInstance& item,
                                        const std::vector<InventoryItem>& purchased,
                                        Completion done) {
  const ItemData& content = item.localItem.itemData;
  if (item.IsBundle()) return done(true, {});
  if (!content.isBooster()) return GrantPrize(content, done);

  for (const InventoryItem& packs : purchased) {
    // The bought item itself is among the results and is not a stack of packs.
    if (packs.ItemId == item.id()) continue;
    // The new box data mainly supplies an id: if a box with that id is kept already, the packs go
    // there. A null box means the limit was reached, and these packs are passed over.
    const auto box = KeepBox(PackBoxData(content.itemCategory, 0, content.itemArmy));
    if (box) box->Holds(packs.ItemId, packs.ItemInstanceId, packs.RemainingUses.value_or(0));
  }
  done(true, {});
}

void PlayerDataManager::GrantPrize(const ItemData& item, Completion done) {
  // Saves even on failure, since a warlord grant can stop after some of its steps have changed the
  // collections.
  const Completion saveAndAnswer = [=, this](bool ok, const BackendError& error) {
    SavePlayerData();
    done(ok, error);
  };
  switch (item.itemCategory) {
    case ShopItemCategory::Gems:
      playerGems = MovedBalance(playerGems, item.itemQuantity);
      return saveAndAnswer(true, {});
    case ShopItemCategory::Gold:
      playerGold = MovedBalance(playerGold, item.itemQuantity);
      SyncGoldCounters();
      return saveAndAnswer(true, {});
    case ShopItemCategory::IndividualCards:
      // Breaking out of the switch leads to the shared failure at the end, which answers without
      // saving.
      if (!individualCard(item)) break;
      ownedCardsCollection.AddCard(individualCard(item), true);
      return saveAndAnswer(true, {});
    case ShopItemCategory::WarlordUnlock:
      if (const RawCardScript* hero = WarlordOfArmy(item.itemArmy)) {
        // Passed as not the first warlord, so the owned heroes are kept and the current one does
        // not change.
        return GrantWarlord(hero, false, saveAndAnswer);
      }
      break;
    default: break;
  }
  Log::Warning("Trying to buy unrecognized shopItem: {}", item.itemCategory);
  done(false, {BackendErrorCode::Unknown, "That cannot be granted"});
}

// The first hero of the army in fullHeroCollection is taken, and null means there is none.
const RawCardScript* PlayerDataManager::WarlordOfArmy(CardArmy army) const {
  const auto hero = std::ranges::find(fullHeroCollection, army, &RawCardScript::cardArmy);
  return hero == fullHeroCollection.end() ? nullptr : *hero;
}

}  // namespace sb
