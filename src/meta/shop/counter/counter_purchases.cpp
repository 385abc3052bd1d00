// Paying, redeeming a coupon, and showing the player what came of it.
#include <cmath>

#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "collection/album/album_card.h"
#include "engine/localization.h"
#include "engine/ui/text_field.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/shop/counter/shop_counter_manager.h"
#include "meta/shop/scene/shop_manager.h"
#include "player/player_data_manager.h"

namespace sb {

// Pays for an item with gems and announces it once the backend agrees. Clicks are ignored while
// boosters are being opened. The overlay spins from the request to the answer, so every way
// through the answer has to stop it.
void ShopCounterManager::ClickBuyShopItem(std::shared_ptr<ShopItemInstance> item, bool dailyDeal) {
  if (manager->openingBoostersFlag) return;
  // The capture holds its own share of the item, which keeps it alive until the answer even if the
  // slot is given other goods meanwhile.
  const auto onAnswer = [=, this](bool ok, const BackendError& error, const auto&) {
    manager->blockingOverlay()->StopSpinning();
    if (!ok) {
      manager->PlaySound(ShopSounds::PurchaseCancelled);
      return manager->ShowError(error);
    }
    if (dailyDeal) CloseDailyDeal();
    // Paying for a bundle does not tell what was in it, so a second request fetches the contents.
    // Other goods are announced with empty contents, which shows the confirmation alone.
    item->IsBundle() ? FetchBundle(*item) : Announce({});
  };
  manager->PlaySound(ShopSounds::PurchaseStart);
  manager->blockingOverlay()->StartSpinning();
  manager->playerData->BuyWithGems(item, dailyDeal, Guarded(this, onAnswer));
}

// As soon as it is paid for, so that it is never on sale between two popups.
void ShopCounterManager::CloseDailyDeal() {
  // The profile is told first, because SetupCounterMgr asks it whether the deal's button should
  // still be there.
  manager->playerData->OnDailyDealPurchased();
  SetupCounterMgr();
}

// Runs after the bundle has been paid for, and starts the overlay again for its own request.
void ShopCounterManager::FetchBundle(const ShopItemInstance& bundle) {
  const auto onAnswer = [this](bool ok, const BackendError& error, const BundleContents& goods) {
    manager->blockingOverlay()->StopSpinning();
    if (ok) return Announce(goods);
    // The payment has already gone through, and without an announcement ShowPurchase will not
    // refresh the menu, so it is done here.
    manager->RefreshMenuData();
    manager->errorPopup->DisplayError(Translate("MenuShop/Error/NonUserCancelled") + " " +
                                      error.message);
  };
  manager->blockingOverlay()->StartSpinning();
  manager->playerData->OnBundlePurchased(bundle, Guarded(this, onAnswer));
}

void ShopCounterManager::ClickRedeemCode() {
  if (manager->openingBoostersFlag) return;
  const auto onAnswer = [this](bool ok, const BackendError&, const BundleContents& goods) {
    manager->blockingOverlay()->StopSpinning();
    if (!ok) return manager->errorPopup->DisplayError(Translate("MenuShop/Tips/CouponFailed"));
    // Cleared only on success, so that a mistyped code stays in the field to be corrected.
    inputFieldPromoCode->SetText({});
    Announce(goods);
  };
  manager->PlaySound(ShopSounds::PurchaseStart);
  manager->blockingOverlay()->StartSpinning();
  manager->playerData->RedeemCoupon(inputFieldPromoCode->GetText(), Guarded(this, onAnswer));
}

// The handle of the previous announcement is passed in before the new one replaces it. Each
// announcement thus waits for the one before, and three quick purchases form a chain.
void ShopCounterManager::Announce(BundleContents goods) {
  announcement = Start(ShowPurchase(std::move(goods), announcement));
}

// The counter can be used in the pauses between the popups, so purchases wait their turn.
Routine ShopCounterManager::ShowPurchase(BundleContents goods, RoutineHandle earlierPurchase) {
  co_await earlierPurchase;
  manager->PlaySound(ShopSounds::PurchaseSuccessful);
  co_await purchaseConfirmationPopup->OpenPopup(0.3f);
  manager->RefreshMenuData();
  for (const OwnedCard& card : goods.cards) co_await ShowCardReceived(card);
  // Not awaited: nothing after it depends on the popup being closed.
  if (goods.xpDaysAdded > 0) ShowXpBoostReceived(goods.xpDaysAdded);
  manager->UpdateFlashRight();
}

Routine ShopCounterManager::ShowCardReceived(OwnedCard card) {
  co_await Seconds(0.3f);
  cardReceived->SetRawCardData(card.cardScript, GameContent::Get().cardSprites, 0);
  cardReceived->SetCardCopies(card.numberOfCopies);
  manager->PlaySound(ShopSounds::PurchaseSuccessful);
  co_await cardReceivedPopup->OpenPopup(0.3f);
  co_await Seconds(0.5f);
}

void ShopCounterManager::ShowXpBoostReceived(std::int64_t seconds) {
  const int days = static_cast<int>(std::lrint(1.0 * seconds / GameStaticData::secsInXpDay));
  xpBoostReceivedPopup->ShowMessage(
      FillPlaces(Translate("MenuShop/XpBoostGained"), {std::to_string(days)}),
      GameContent::Get().cardSprites.shopXpBoostSprite, days,
      [this](bool) { Start(xpBoostReceivedPopup->ClosePopup(0.2f)); });
  Start(xpBoostReceivedPopup->OpenPopup(0.3f));
}

}  // namespace sb
