/*
 * Builds the box view of the shop: the two-tiered case of packs, the row of box selectors and the
 * buttons at the side. Each builder stores what it makes in the ShopManager, which also receives
 * the clicks by handler name. Pictures that depend on the box are left empty here and set later by
 * the packs and selectors themselves.
 */
#include "cards/settings/game_static_data.h"
#include "menu/kit/kit.h"
#include "meta/shop/boxes/box_buttons.h"
#include "meta/shop/boxes/pack_to_open.h"
#include "meta/shop/boxes/pack_to_open_manager.h"
#include "meta/shop/scene/centred_row.h"
#include "meta/shop/scene/shop_layout.h"
#include "meta/shop/scene/shop_manager.h"

namespace sb {
namespace {

// The size of a box should be even, as the division drops a remainder: 11 would give two tiers of
// 5 and leave one pack without a slot.
constexpr int kPacksInRow = GameStaticData::packBoxSize / 2;
// An ordinary and a premium one for each army.
constexpr int kMostBoxes = 2 * static_cast<int>(kEnumerators<CardArmy>.size());

PackToOpen* AddPack(Node* box, ShopManager* shop, int slot, Vec2 at) {
  auto* pack = kit::AddGroup(box, "Pack" + std::to_string(slot), at)->Add<PackToOpen>();
  pack->manager = shop;
  // The collider is on the pack's own node, which stays put while the carrier moves; UpdatePack
  // changes its size to suit the pose.
  pack->packCollider = pack->node->Add<Collider>(pack->colliderDownSize);
  pack->downPosition = {0, -0.35f};
  pack->upPosition = {0, 0.45f};
  pack->stagePosition = {0, 1.25f};  // Clear of the spinner.
  pack->stageScale = 1.55f;
  // Two nested nodes keep the animations apart: the carrier lifts the pack and brings it forward,
  // while the wrapper shakes, swells and fades.
  pack->carrier = kit::AddGroup(pack->node, "Carrier", pack->downPosition);
  pack->wrapper = kit::AddGroup(pack->carrier, "Wrapper");
  // Larger than the pack by 0.3 on each side, so that it shows as a rim around it.
  pack->bgFlash = kit::AddPicture(pack->wrapper, "Flash", {.size = {2.4f, 3.4f}});
  pack->packImage = kit::AddPicture(pack->wrapper, "Picture", {.size = {1.8f, 2.8f}});
  return pack;
}

// A case of two tiers. Each tier's board hides the feet of the packs that stand behind it.
void BuildBox(Node* view, ShopManager* shop) {
  Node* box = kit::AddGroup(view, "Box", {0, 0.1f});
  auto* slots = shop->packToOpenManager = box->Add<PackToOpenManager>();
  const auto addTier = [&](float y, kit::PictureOptions board) {
    for (int i = 0; i < kPacksInRow; ++i) {
      const Vec2 at{kit::Spread(i, kPacksInRow, 2.08f), y};
      // The slot number is the count so far, so the second tier goes on where the first one
      // stopped.
      slots->packToOpenSlots.push_back(AddPack(box, shop, Count(slots->packToOpenSlots), at));
    }
    kit::AddPicture(box, "Board", board);
  };
  kit::AddHalo(box, "Lamplight", {.size = 16, .tint = Color::Hex(0xffb050, 0.35f)});
  kit::AddPicture(box, "Lid", {.size = {12.4f, 7.6f}, .picture = "shop/box/back"});
  kit::AddLabel(box, "Hint",
                {.at = {0, 2.92f},
                 .size = {6, 0},
                 .term = "MenuShop/HUD/ChoosePack",
                 .role = Role::Title,
                 .fontSize = 0.46f});
  // The upper tier comes first, so that the lower packs stand in front of its board. Its packs
  // rest at 1.3 - 0.35 = 0.95 and reach down to -0.45, and the board's top is at 0.3, which hides
  // the lowest 0.75 of them.
  addTier(1.3f, {.at = {0, -1.05f}, .size = {10.8f, 2.7f}, .picture = "shop/box/tier"});
  addTier(-1.25f, {.at = {0, -2.9f}, .size = {12.2f, 1.4f}, .picture = "shop/box/front"});

  // PackToOpen tints its flash with one of these two, by whether the legendary has been found.
  shop->preLegendaryBoosterColor = Color::Hex(0xffc83c);
  shop->afterLegendaryBoosterColor = Color::Hex(0x7fb8ff);
  shop->boosterPackOpeningAnim = Effect("shop/pack_straining");
  shop->boosterPackOpenAnim = Effect("shop/pack_torn");
}

BoxSelector* AddSelector(Node* row, ShopManager* shop, int index) {
  // The index travels with the click and tells the shop which box is meant.
  auto* selector = kit::AddButton<BoxSelector>(row, "BoxSelector" + std::to_string(index),
                                               {.size = {0.94f, 0.94f},
                                                .kind = ButtonKind::Row,
                                                .onClick = {shop, "ClickBoxSelect", index}});
  Node* root = selector->node;
  // One picture serves every army, since UpdateBox tints it with the army's colour.
  selector->boxImage =
      kit::AddPicture(root, "Casket", {.size = Vec2(0.8f), .picture = "shop/box/casket"});
  selector->iconImage = kit::AddPicture(root, "Army", {.at = {0, -0.03f}, .size = Vec2(0.46f)});
  selector->premiumMark = kit::AddPicture(
      root, "Premium", {.at = {-0.32f, 0.34f}, .size = Vec2(0.4f), .picture = Icon::Star});
  selector->packsUnopenedText = kit::AddLabel(
      root, "Count",
      {.at = {0.44f, -0.3f}, .size = {0.8f, 0}, .role = Role::Number, .align = Align::Right});
  return selector;
}

void BuildSelectors(Node* view, ShopManager* shop) {
  // Takes the higher of the two places, so the row stays on a low screen: a bottom of -4.3 wins
  // over -4.7, but with -5.2 the row stays at -4.7.
  Node* row = kit::AddGroup(view, "BoxSelectors", {0, std::max(-4.7f, kit::Bottom(0, 0.72f).y)});
  shop->boxManager = row->Add<BoxSelectorManager>();
  shop->boxManager->row = row->Add<CentredRow>(1.02f);
  // All the selectors are made in advance; UpdateBoxSelectors only switches them on and off.
  for (int i = 0; i < kMostBoxes; ++i) {
    shop->boxManager->boxSelectorSlots.push_back(AddSelector(row, shop, i));
  }
}

void BuildButtons(Node* view, ShopManager* shop) {
  constexpr float kX = 7.6f;
  // Made before the button so that it lies behind it, and wide enough, at 3 against 1.25, to show
  // all around. StartBlink fades it in and out.
  Sprite* glow = kit::AddHalo(view, "NewBoxGlow", {.at = {kX, 0.3f}, .size = 3});
  shop->newBox = kit::AddButton<NewBoxScript>(view, "NewBox",
                                              {.at = {kX, 0.3f},
                                               .size = Vec2(1.25f),
                                               .icon = Icon::Refresh,
                                               .kind = ButtonKind::Round,
                                               .onClick = {shop, "ClickNewBox"}});
  shop->newBox->blinkLight = glow;
  kit::AddLabel(shop->newBox->node, "Caption",
                {.at = {0, -0.92f},
                 .size = {2.2f, 0},
                 .term = "MenuShop/HUD/NewBox",
                 .role = Role::Label,
                 .fontSize = 0.32f});
  // Sends one handler on the click and another on release, so the shop is told when the button is
  // let go.
  kit::AddButton<ClickButtonInfo2>(view, "BoxInfo",
                                   {.at = {kX, 2.9f},
                                    .icon = Icon::Info,
                                    .kind = ButtonKind::Round,
                                    .onClick = {shop, "ClickBoxInfo"},
                                    .onRelease = "ClickStopBoxInfo"});
  shop->shareButton =
      kit::AddButton<ClickButtonNavigation>(view, "Share",
                                            {.at = {kX, -3.1f},
                                             .icon = Icon::Share,
                                             .kind = ButtonKind::Round,
                                             .onClick = {shop, "ShareBoosterCards"}});
}

}  // namespace

void BuildBoxView(Node* view, ShopManager* shop) {
  BuildBox(view, shop);
  BuildSelectors(view, shop);
  BuildButtons(view, shop);
}

}  // namespace sb
