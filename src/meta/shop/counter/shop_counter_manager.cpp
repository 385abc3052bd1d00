/*
 * Decides which goods stand on the counter and keeps the category buttons in step with them.
 * SetupCounterMgr picks the first category and clicks pass through Choose; both end in
 * UpdateCounter, which clears the counter and fills it for one category. The shown category and
 * the current offer are shared state, from which ShowOfferState works out where the remaining time
 * is written. A timer looks up the offer again every minute.
 */
#include "meta/shop/counter/shop_counter_manager.h"

#include "cards/content/game_content.h"
#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "menu/widgets/click_button.h"
#include "meta/shop/counter/shop_item_button.h"
#include "meta/shop/scene/centred_row.h"
#include "meta/shop/scene/shop_manager.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr int kLevelToOpenOnDailyDeal = 6;
// Names the delayed hiding of the description, so that ShowItemDesc can cancel it.
constexpr std::string_view kHideOfferDesc = "HideOfferDesc";

// An empty line takes its plate away too.
void ShowLine(Text* line, std::string text) {
  // The test has to come before the move, after which the content of the string is no longer
  // certain.
  line->Parent()->SetActive(!text.empty());
  line->SetText(std::move(text));
}

}  // namespace

// The buttons name their handlers as text, so a handler used in the layout must be listed here
// under the same name.
Handlers ShopCounterManager::GetHandlers() {
  return {SB_HANDLER(ClickBoosterCategory), SB_HANDLER(ClickDailyCategory),
          SB_HANDLER(ClickSpecial1Category), SB_HANDLER(ClickPromoCodes),
          SB_HANDLER(ClickRedeemCode)};
}

// Hours are rounded down: 59 gives "59m", while 60 and 119 both give "1h". Zero or less gives an
// empty text, which makes ShowLine hide the plate.
std::string ShopCounterManager::GetTimeString(int minutes) {
  if (minutes <= 0) return {};
  const std::string span =
      minutes < 60 ? fmt::format("{}m", minutes) : fmt::format("{}h", minutes / 60);
  return span + " " + Translate("MenuShop/HUD/TimeLeft");
}

void ShopCounterManager::OnStarted() {
  Every("UpdateSpecialOfferTimer", 60, 60, [this] { UpdateSpecialOfferTimer(); });
}

void ShopCounterManager::SetupCounterMgr() {
  const PlayerDataManager& profile = *manager->playerData;
  profile.shopDatabase->UpdateSpecialOffer();
  // Set before UpdateSpecialOfferTimer, which arranges the row and needs to know which buttons are
  // active.
  dailyDealButton->SetActive(profile.IsDailyDealAvailable());
  UpdateSpecialOfferTimer();

  using enum CounterCategory;
  // An active special offer comes before all else. Without one, a player at level 6 with a deal
  // available starts on the deal, and one at level 5 on the boosters.
  const bool dealFirst =
      dailyDealButton->IsActive() && profile.GetHighestWarlordLevel() >= kLevelToOpenOnDailyDeal;
  UpdateCounter(currentOffer ? special1 : dealFirst ? daily : boosters, false);
}

// Renews the offer, its button and the time texts, but leaves the goods in the slots as they are.
void ShopCounterManager::UpdateSpecialOfferTimer() {
  currentOffer = manager->playerData->shopDatabase->GetActiveSpecialOffer();
  specialDeal1Button->SetActive(currentOffer);
  categoryRow->Arrange();
  ShowOfferState();
}

// Only clicks are refused while boosters are being opened. Code that calls UpdateCounter directly
// still gets through.
void ShopCounterManager::Choose(CounterCategory category) {
  if (!manager->openingBoostersFlag) UpdateCounter(category, true);
}

void ShopCounterManager::UpdateCounter(CounterCategory category, bool playSound) {
  using enum CounterCategory;
  shownCategory = category;
  // Remembered so that ReloadCounter can return to this category after ShowNothing.
  if (category != nothing) lastCategory = category;
  if (playSound) manager->PlaySound(ShopSounds::SelectShopCounter);

  // The methods below only switch on what they need, so whatever the last category showed must be
  // gone first.
  ClearCounter();
  switch (category) {
    case boosters: SetupCounterItems(manager->playerData->shopDatabase->boosters, false); break;
    case daily: ShowDailyDeal(); break;
    case special1: ShowSpecialOffer(); break;
    case promoCode: ShowCouponForm(); break;
    case special2:
    case nothing: break;
  }
  boosterButtonLight->SetActive(category == boosters);
  dailyButtonLight->SetActive(category == daily);
  couponButtonLight->SetActive(category == promoCode);
  ShowOfferState();
}

// Clearing the description also cancels a pending hide, so the timer of an offer cannot wipe the
// text of the next category.
void ShopCounterManager::ClearCounter() {
  StopShowingItemDesc();
  couponForm->SetActive(false);
  bundleSigns->SetActive(false);
  for (ShopItemButton* slot : shopItemSlots) slot->SetActive(false);
}

void ShopCounterManager::ShowDailyDeal() {
  const ShopItemInstances& items = manager->playerData->shopDatabase->dailyItems;
  SetupCounterItems(items, true);
  if (!items.empty() && items.front()->IsBundle()) {
    ShowItemDesc(Translate("MenuShop/ItemDescription/Bundle"));
  }
}

void ShopCounterManager::ShowSpecialOffer() {
  if (!currentOffer) return;
  // A copy, because filtering by army removes items and the offer's own list must stay whole.
  ShopItemInstances items = currentOffer->items;
  if (currentOffer->filterByArmy()) {
    std::erase_if(items, [army = manager->playerData->initialArmy](const auto& item) {
      return item->localItem.itemData.itemArmy != army;
    });
  }
  SetupCounterItems(items, false);
  ShowItemDesc(Translate("MenuShop/ItemDescription/SpecialOffer"));
  // Scheduled after ShowItemDesc, which cancels any hide still waiting and would cancel this one
  // too.
  After(kHideOfferDesc, 5, [this] { StopShowingItemDesc(); });
}

void ShopCounterManager::ShowCouponForm() {
  couponForm->SetActive(true);
  inputFieldPromoCode->SetText({});
  ShowItemDesc(Translate("MenuShop/ItemDescription/PromoCodes"));
}

// The time left stands over the offer's goods, and on its button while other goods are shown.
void ShopCounterManager::ShowOfferState() {
  // With 90 minutes left and the offer on show, "1h" stands over the goods and the button has no
  // time. With boosters on show it is the other way round, and with nothing on show both lines are
  // empty.
  const std::string time = currentOffer ? GetTimeString(currentOffer->minutesLeft()) : "";
  const bool onShow = shownCategory == CounterCategory::special1;
  ShowLine(timeLeftText, onShow ? time : "");
  ShowLine(timeLeftSpecialDeal1Text,
           onShow || shownCategory == CounterCategory::nothing ? "" : time);
  specialDeal1Button->SetInactiveState(onShow);
  specialDeal1Button->SetPressedState(onShow);
}

void ShopCounterManager::ShowItemDesc(std::string text) {
  Stop(kHideOfferDesc);
  ShowLine(itemDescText, std::move(text));
}

void ShopCounterManager::StopShowingItemDesc() { ShowItemDesc({}); }

// A bundle in first place takes the whole counter, and items after it are not shown.
void ShopCounterManager::SetupCounterItems(const ShopItemInstances& items, bool dailyDeal) {
  if (!items.empty() && items.front()->IsBundle()) return SetupBundle(items.front(), dailyDeal);
  const auto slots = TakeSlots(Count(items));
  // Counts the slots and not the items, since TakeSlots gives none when there are too many items.
  for (int i = 0; i < Count(slots); ++i) {
    slots[i]->SetupShopItem(items[i], GameContent::Get().cardSprites, dailyDeal);
  }
}

void ShopCounterManager::SetupBundle(const std::shared_ptr<ShopItemInstance>& bundle,
                                     bool dailyDeal) {
  const auto slots = TakeSlots(Count(bundle->localItem.bundleItems));
  // The bundle has one price, so only one slot gets the button: the middle of three, (3 - 1) / 2 =
  // 1, or the left of two, (2 - 1) / 2 = 0.
  const int withButton = (Count(slots) - 1) / 2;
  for (int i = 0; i < Count(slots); ++i) {
    slots[i]->SetupBundleItem(bundle, i, i == withButton, GameContent::Get().cardSprites,
                              dailyDeal);
  }
  bundleSigns->SetActive(slots.size() == shopItemSlots.size());
}

std::vector<ShopItemButton*> ShopCounterManager::TakeSlots(int count) {
  if (count > Count(shopItemSlots)) return {};
  // A single item goes to the middle slot; two or three start from the left.
  const auto first = shopItemSlots.begin() + (count == 1 ? 1 : 0);
  const std::vector<ShopItemButton*> slots(first, first + count);
  for (ShopItemButton* slot : slots) {
    slot->SetActive(true);
    // Called for every slot taken, so that a shift left over from an earlier pair is undone.
    slot->ShowCentered(count == 2);
  }
  return slots;
}

}  // namespace sb
