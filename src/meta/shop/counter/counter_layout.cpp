/*
 * Builds the counter side of the shop: the stall, the three slots for goods, the coupon form, the
 * row of categories and the popups. BuildCounterView creates the ShopCounterManager first, and the
 * builders then store in its fields the nodes it will switch on and off later. Buttons reach the
 * manager through handler names given as text. What is for sale is not decided here, so the slots
 * get their pictures and prices later, from the manager.
 */
#include "collection/album/album_card.h"
#include "menu/kit/kit.h"
#include "meta/shop/counter/shop_counter_manager.h"
#include "meta/shop/counter/shop_display_card.h"
#include "meta/shop/counter/shop_item_button.h"
#include "meta/shop/scene/centred_row.h"
#include "meta/shop/scene/shop_layout.h"
#include "meta/shop/scene/shop_manager.h"

namespace sb {
namespace {

// Height of the counter's edge. The front of the stall reaches from here down to the lower edge of
// the view.
constexpr float kCounterTop = -1.55f;
// Origin of the goods group. Slots, coupon form, bundle signs and description are placed relative
// to it, so moving it moves them all together.
constexpr Vec2 kMiddleOfGoods{1.15f, 0.15f};
// Distance between the middles of neighbouring slots. Half of it also places the bundle signs and
// centres a pair of goods.
constexpr float kSlotStep = 3.55f;
// Shared by a category's button and its light, so that the light covers the button exactly.
constexpr Vec2 kCategorySize{3.6f, 0.95f};

void BuildStall(Node* view, ShopManager* shop) {
  // The stall is 0.2 wider than the view, which leaves 0.1 over on either side.
  const float width = kit::View().size.x + 0.2f;
  // With the lower edge of the view at -5 the depth is 3.45. The front is then centred at -3.275
  // and spans -1.55 to -5.
  const float depth = kCounterTop - kit::View().Min().y;
  kit::AddHalo(view, "Lamplight",
               {.at = kMiddleOfGoods, .size = 15, .tint = Color::Hex(0xffa040, 0.3f)});
  // A post is 0.5 wide and its middle lies 0.25 inside the end of the stall, so its outer side
  // falls exactly on that end.
  for (const float side : {-1.0f, 1.0f}) {
    kit::AddPicture(view, "Post",
                    {.at = {side * (width / 2 - 0.25f), 0},
                     .size = {0.5f, kit::View().size.y},
                     .picture = "shop/stall/post",
                     .fit = Fit::Stretch});
  }
  kit::AddPicture(view, "Merchant",
                  {.at = {-6.3f, 0.55f}, .size = {5, 5}, .picture = "figure/alchemist"});
  kit::AddPicture(view, "Front",
                  {.at = {0, kCounterTop - depth / 2},
                   .size = {width, depth},
                   .picture = "landscape/wooden_table",
                   .fit = Fit::Cover,
                   .tint = Color::Hex(0x70584a)});
  kit::AddPicture(view, "Top",
                  {.at = {0, kCounterTop - 0.3f},
                   .size = {width, 1.4f},
                   .picture = "shop/stall/top",
                   .fit = Fit::Stretch});
  kit::AddPicture(view, "Awning",
                  {.at = kit::Top(0, 1.4f),
                   .size = {width, 1},
                   .picture = "shop/stall/awning",
                   .fit = Fit::Stretch});

  Sprite* candle = kit::AddPicture(
      view, "Candle", {.at = {7.55f, -1}, .size = {0.9f, 1.2f}, .picture = "shop/stall/candle"});
  // The flame is a child of the candle, so its offset counts from the candle's middle. At 0.68 it
  // sits just above the top of the picture, which is at 0.6. The shop keeps the pointer.
  shop->candleAnim = candle->AddChild<Particles>("Flame", Effect("shop/candle"));
  shop->candleAnim->SetLocalPosition({0, 0.68f});
}

// A text on a plate of its own, which is its parent.
Text* AddLine(Node* parent, std::string name, const kit::PanelOptions& plate, Role role,
              float fontSize) {
  // The text is 0.3 narrower than its plate, a margin of 0.15 on each side. Code that hides a line
  // hides the text's parent, so the plate must stay the direct parent of the text.
  return kit::AddLabel(kit::AddPanel(parent, std::move(name), plate), "Text",
                       {.size = {plate.size.x - 0.3f, 0}, .role = role, .fontSize = fontSize});
}

// Builds one slot with everything it may have to show: picture, card, premium rays, quantity and
// buy button. ShopItemButton later switches on the parts that its goods need.
ShopItemButton* AddSlot(Node* goods, ShopCounterManager* counter, int index) {
  const Vec2 at{kit::Spread(index, 3, kSlotStep), 0};
  auto* slot = kit::AddGroup(goods, "Slot" + std::to_string(index + 1), at)->Add<ShopItemButton>();
  Node* root = slot->node;
  // The collider is narrower than the slot step, 3 against 3.55, so neighbours do not overlap. It
  // ends at -1.65, above the buy button, which starts at -2.125, so a press on the button is not
  // also a press on the goods.
  root->Add<Collider>(Vec2(3, 3.3f));
  slot->manager = counter;
  // ShowCentered works out the slot's position from this resting place, so it must match the place
  // where the group was made.
  slot->startPos = at;
  // Two goods take the first two of the three slots. Moving both to the right by half a step,
  // 1.775, puts the pair in the middle.
  slot->centeredXOffset = kSlotStep / 2;

  kit::AddHalo(root, "Light", {.size = 4.4f, .tint = theme::kGold.WithAlpha(0.45f)});
  kit::AddPicture(root, "Cushion",
                  {.at = {0, -1.5f}, .size = {3.1f, 0.8f}, .picture = "shop/stall/cushion"});
  slot->premiumMark = kit::AddHalo(root, "Premium", {.size = 4.6f, .rays = true});
  slot->mainImage = kit::AddPicture(root, "Picture", {.at = {0, -0.1f}, .size = {3.3f, 3}});
  // Place and scale are kept as well as used for building, because the card is brought back to
  // them when the pointer lets go.
  slot->indivCardStartPos = {0, 0.05f};
  slot->indivCardStartScale = 0.82f;
  slot->individualCardDisplay =
      BuildShopDisplayCard(root, "Card", slot->indivCardStartPos, slot->indivCardStartScale);
  slot->itemCounterText = AddLine(
      root, "Quantity", {.at = {0.95f, -1.2f}, .size = {1.15f, 0.72f}, .kind = PanelKind::Plate},
      Role::Number, 0.5f);
  // The order is set on the plate, which overlaps the lower part of the picture and the card.
  slot->itemCounterText->Parent()->SetOrder(30);

  // The 0 stands only until SetupButton writes the price.
  slot->buyButton = kit::AddButton<BuyButtonScript>(root, "Buy",
                                                    {.at = {0, -2.6f},
                                                     .size = {2.4f, 0.95f},
                                                     .text = "0",
                                                     .icon = Icon::Gem,
                                                     .kind = ButtonKind::Primary,
                                                     .fontSize = 0.48f,
                                                     .onClick = {slot, "ClickBuy"}});
  return slot;
}

// The form lies in the same group as the slots and takes their place: ClearCounter hides both, and
// ShowCouponForm brings back only the form. Submitting the text field and pressing the button run
// the same handler.
void BuildCouponForm(Node* goods, ShopCounterManager* counter) {
  Node* form = counter->couponForm = kit::AddPanel(
      goods, "Coupon", {.at = {0, -0.05f}, .size = {7.4f, 3.2f}, .kind = PanelKind::Parchment});
  kit::AddPicture(form, "Gift", {.at = {-2.5f, 0}, .size = Vec2(1.6f), .picture = Icon::Gift});
  counter->inputFieldPromoCode =
      kit::AddTextField(form, "Code",
                        {.at = {0.9f, 0.55f},
                         .size = {4.6f, 0.85f},
                         .placeholder = "MenuShop/ItemDescription/Coupons",
                         .limit = 40,
                         .onSubmit = {counter, "ClickRedeemCode"}});
  kit::AddButton(form, "Redeem",
                 {.at = {0.9f, -0.6f},
                  .term = "MenuShop/HUD/Redeem",
                  .kind = ButtonKind::Primary,
                  .onClick = {counter, "ClickRedeemCode"}});
}

void BuildGoods(Node* view, ShopCounterManager* counter) {
  Node* goods = kit::AddGroup(view, "Goods", kMiddleOfGoods);
  // The array is filled in the order of the slot numbers, and TakeSlots relies on that when it
  // picks the middle slot or the first two.
  for (int i = 0; i < Count(counter->shopItemSlots); ++i)
    counter->shopItemSlots[i] = AddSlot(goods, counter, i);
  // The two plus signs stand between the three slots, so they fit only a bundle that fills all of
  // them. SetupBundle decides that.
  counter->bundleSigns = kit::AddGroup(goods, "BundleSigns");
  for (const float side : {-1.0f, 1.0f}) {
    kit::AddPicture(counter->bundleSigns, "Plus",
                    {.at = {side * kSlotStep / 2, 0}, .size = Vec2(0.7f), .picture = Icon::Plus});
  }
  BuildCouponForm(goods, counter);
  counter->itemDescText =
      AddLine(goods, "Description",
              {.at = {0, 2.35f}, .size = {10, 0.75f}, .kind = PanelKind::Glass}, Role::Body, 0.38f);
  // This line is a child of the view and not of the goods, so its place is not shifted by
  // kMiddleOfGoods. It stands below the merchant, at the same x of -6.3.
  counter->timeLeftText = AddLine(
      view, "TimeLeft", {.at = {-6.3f, -2.45f}, .size = {3.4f, 0.8f}, .kind = PanelKind::Plate},
      Role::Heading, 0.42f);
  // As a child of the plate the glow disappears with it when no time is left to show. Its size
  // repeats the plate's and has to be changed along with it.
  Sprite* glow =
      kit::AddPanel(counter->timeLeftText->Parent(), "Glow",
                    {.size = {3.4f, 0.8f}, .kind = PanelKind::Glow, .tint = theme::kGold});
  glow->FadeTo(0.2f, 1).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

// The name serves both as the node's name and as the end of the translation term: "Boosters" gives
// "MenuShop/Category/Boosters". Renaming a category therefore needs a matching term. The handler
// has to be one that ShopCounterManager::GetHandlers lists.
template <class Button = ClickButton>
Button* AddCategory(ShopCounterManager* counter, const std::string& name, Icon icon,
                    std::string handler) {
  return kit::AddButton<Button>(counter->categoryRow->node, name,
                                {.size = kCategorySize,
                                 .term = "MenuShop/Category/" + name,
                                 .icon = icon,
                                 .onClick = {counter, std::move(handler)}});
}

// The look of a category's button while its goods are shown.
Node* AddLight(ClickButton* button) {
  Sprite* light = button->buttonSprite->AddChild<Sprite>("Selected", Picture("ui/button_selected"));
  light->SetSize(kCategorySize);
  light->SetBorder(Vec2(0.22f));
  return light;
}

void BuildCategories(Node* view, ShopCounterManager* counter) {
  // The row stands at -4.6, or higher where the view is short: if Bottom gives -4.2, the larger
  // value, -4.2, is taken.
  const Vec2 at{0, std::max(-4.6f, kit::Bottom(0, 0.85f).y)};
  // The row must exist before the first AddCategory, which hangs its button under the row's node.
  // The step of 3.9 is a button's width and a gap of 0.3.
  counter->categoryRow =
      kit::AddGroup(view, "Categories", at)->Add<CentredRow>(kCategorySize.x + 0.3f);
  auto* offer = counter->specialDeal1Button = AddCategory<ClickButtonNavigationSwitchable>(
      counter, "SpecialOffer", Icon::Chest, "ClickSpecial1Category");
  // This button gets no light of its own. ShowOfferState puts it in its inactive state while the
  // offer is shown, and this picture then gives it the same look as the other lights.
  offer->inactiveSprite->SetPicture(Picture("ui/button_selected"));
  // The plate straddles the button's upper edge: it spans 0.39 to 0.85, and the edge is at 0.475.
  counter->timeLeftSpecialDeal1Text = AddLine(
      offer->node, "TimeLeft", {.at = {0, 0.62f}, .size = {2.3f, 0.46f}, .kind = PanelKind::Plate},
      Role::Heading, 0.28f);
  counter->boosterButtonLight =
      AddLight(AddCategory(counter, "Boosters", Icon::Cards, "ClickBoosterCategory"));
  // The button itself is kept, and not just its light, because SetupCounterMgr hides it when there
  // is no deal.
  counter->dailyDealButton = AddCategory(counter, "DailyDeal", Icon::Clock, "ClickDailyCategory");
  counter->dailyButtonLight = AddLight(counter->dailyDealButton);
  counter->couponButtonLight =
      AddLight(AddCategory(counter, "Coupons", Icon::Gift, "ClickPromoCodes"));
}

// The popups hang from the shop's node and not from the counter's view, so their places do not
// depend on the view.
void BuildPopups(Node* root, ShopCounterManager* counter) {
  counter->purchaseConfirmationPopup = kit::AddConfirmationPopup(
      root, "PurchasePopup",
      {.title = "MenuShop/Purchase/Title", .message = "MenuShop/Purchase/Message"});
  counter->xpBoostReceivedPopup = kit::AddPrizePopup(root, "XpBoostPopup");
  // The message already names the number of days, so the popup's separate quantity is switched
  // off.
  counter->xpBoostReceivedPopup->prizeQuantity->SetActive(false);

  auto* popup = counter->cardReceivedPopup = kit::AddPopup<ConfirmationPopup>(
      root, "CardPopup",
      {.at = {0, -0.2f}, .size = {6.4f, 7.6f}, .title = "MenuShop/Purchase/CardReceived"});
  kit::AddHalo(popup->node, "Rays", {.at = {0, 0.45f}, .size = 6.2f, .rays = true});
  // One card face serves for every card received. ShowCardReceived fills it again before each
  // opening.
  counter->cardReceived = BuildAlbumCard(popup->node, "Card", {0, 0.4f}, 1.2f);
  kit::AddButton(popup->node, "Ok",
                 {.at = {0, -2.9f},
                  .term = "Popup/Ok",
                  .kind = ButtonKind::Primary,
                  .onClick = {popup, "ClosePopup"}});
}

}  // namespace

// The manager is made before the goods and categories, because their builders write into it and
// name it as the target of clicks.
void BuildCounterView(Node* view, ShopManager* shop) {
  auto* counter = shop->shopCounterMgr = view->Add<ShopCounterManager>();
  counter->manager = shop;
  BuildStall(view, shop);
  BuildGoods(view, counter);
  BuildCategories(view, counter);
  BuildPopups(shop->node, counter);
}

}  // namespace sb
