// The selling half of the shop: boosters, the daily deal, the special offer and coupons.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "meta/shop/shop_item_instance.h"

namespace sb {

class AlbumCard;
class CentredRow;
class ClickButton;
class ClickButtonNavigationSwitchable;
class ConfirmationPopup;
class MessagePopup;
class ShopItemButton;
class ShopManager;
class SpecialOffer;
class Text;
class TextField;

class ShopCounterManager : public Component {
 public:
  enum class CounterCategory {
    nothing = 0,
    boosters = 2,
    daily = 3,
    special1 = 4,
    special2 = 5,
    promoCode = 6
  };
  BOOST_DESCRIBE_NESTED_ENUM(CounterCategory, nothing, boosters, daily, special1, special2,
                             promoCode)

  ShopManager* manager = nullptr;
  CentredRow* categoryRow = nullptr;
  ClickButton* dailyDealButton = nullptr;
  ClickButtonNavigationSwitchable* specialDeal1Button = nullptr;
  Node* boosterButtonLight = nullptr;
  Node* dailyButtonLight = nullptr;
  Node* couponButtonLight = nullptr;
  std::array<ShopItemButton*, 3> shopItemSlots{};  // From left to right.
  Node* bundleSigns = nullptr;
  Node* couponForm = nullptr;
  TextField* inputFieldPromoCode = nullptr;
  // Each of these three is shown and hidden with its parent.
  Text* itemDescText = nullptr;
  Text* timeLeftText = nullptr;
  Text* timeLeftSpecialDeal1Text = nullptr;

  ConfirmationPopup* purchaseConfirmationPopup = nullptr;
  ConfirmationPopup* cardReceivedPopup = nullptr;
  AlbumCard* cardReceived = nullptr;
  MessagePopup* xpBoostReceivedPopup = nullptr;

  // ---- What is on show (shop_counter_manager.cpp) ----

  // Chooses the buttons and the first category.
  void SetupCounterMgr();
  void UpdateCounter(CounterCategory category, bool playSound);
  void ShowNothing() { UpdateCounter(CounterCategory::nothing, false); }
  void ReloadCounter() { UpdateCounter(lastCategory, false); }
  void ShowItemDesc(std::string text);
  void StopShowingItemDesc();
  // Empty once the time is up.
  static std::string GetTimeString(int minutes);

  void ClickBoosterCategory() { Choose(CounterCategory::boosters); }
  void ClickDailyCategory() { Choose(CounterCategory::daily); }
  void ClickSpecial1Category() { Choose(CounterCategory::special1); }
  void ClickPromoCodes() { Choose(CounterCategory::promoCode); }
  Handlers GetHandlers() override;

  // ---- Buying (counter_purchases.cpp) ----

  void ClickBuyShopItem(std::shared_ptr<ShopItemInstance> item, bool dailyDeal);
  void ClickRedeemCode();

 private:
  void OnStarted() override;
  void Choose(CounterCategory category);
  void ClearCounter();
  void ShowDailyDeal();
  void ShowSpecialOffer();
  void ShowCouponForm();
  void UpdateSpecialOfferTimer();
  void ShowOfferState();
  void SetupCounterItems(const ShopItemInstances& items, bool dailyDeal);
  void SetupBundle(const std::shared_ptr<ShopItemInstance>& bundle, bool dailyDeal);
  // Shows the slots for that many things; none for more than there is room for.
  std::vector<ShopItemButton*> TakeSlots(int count);

  void CloseDailyDeal();
  void FetchBundle(const ShopItemInstance& bundle);
  void Announce(BundleContents goods);
  Routine ShowPurchase(BundleContents goods, RoutineHandle earlierPurchase);
  Routine ShowCardReceived(OwnedCard card);
  void ShowXpBoostReceived(std::int64_t seconds);

  CounterCategory shownCategory = CounterCategory::nothing;
  CounterCategory lastCategory = CounterCategory::nothing;  // The last other than nothing.
  SpecialOffer* currentOffer = nullptr;
  RoutineHandle announcement;
};

}  // namespace sb
