// One place on the counter: what an item holds, how many, and the button that buys it. Holding it
// tells what it is, or lifts its card for a closer look.
#pragma once

#include <memory>

#include "menu/widgets/click_navigation.h"
#include "protocol/records/shop_items.h"

namespace sb {

class ShopCounterManager;
class ShopDisplayCard;
struct CardSprites;
struct ShopItemInstance;

class BuyButtonScript : public ClickButtonNavigationSwitchable {
 public:
  void SetPriceText(std::string text, bool showGemIcon);
};

class ShopItemButton : public Component {
 public:
  ShopCounterManager* manager = nullptr;
  Sprite* mainImage = nullptr;
  Node* premiumMark = nullptr;
  BuyButtonScript* buyButton = nullptr;
  Text* itemCounterText = nullptr;  // Shown and hidden with its parent.
  ShopDisplayCard* individualCardDisplay = nullptr;
  float timeToMoveIndivCard = 0.7f;
  float indivCardDisplayScale = 1.4f;
  float centeredXOffset = 1.1f;
  Vec2 startPos{};
  Vec2 indivCardStartPos{};
  float indivCardStartRot = 0;
  float indivCardStartScale = 1;

  void SetupShopItem(std::shared_ptr<ShopItemInstance> item, const CardSprites& sprites,
                     bool isDailyDeal);
  // One entry of a bundle. The button, where there is one, buys them all.
  void SetupBundleItem(std::shared_ptr<ShopItemInstance> bundle, int index, bool showButton,
                       const CardSprites& sprites, bool isDailyDeal);
  // In a row of two, the slots move over to stand around its middle.
  void ShowCentered(bool centered);
  bool IsDisplayingCardShopItem() const;
  void ClickBuy();
  Handlers GetHandlers() override { return {SB_HANDLER(ClickBuy)}; }

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void OnPointerLeave() override { OnPointerRelease(); }

 private:
  void ShowContent(const ItemData& content, const CardSprites& sprites);
  void SetupItemSprite(const CardSprites& sprites);
  void SetupButton();
  void SetupItemCounter();
  Tween PoseCard(float rotation, float scale);
  void DisplayIndivCardPerspective();
  void RevertIndivCardPerspective();

  std::shared_ptr<ShopItemInstance> shopItem;
  ItemData itemData;
  bool dailyDeal = false;
  bool held = false;  // A mouse that merely passes must not take the description away.
};

}  // namespace sb
