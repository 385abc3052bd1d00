/*
 * Builds the nodes of the shop scene and hands them to a ShopManager by filling its public fields.
 * The manager is made first, then the room, the header and the parts for revealing cards are built
 * around it. Buttons refer to the manager's methods by name, so each name used here must also be
 * listed in its GetHandlers(). Both halves of the room hang on one group, so moving that group
 * slides them together.
 */
#include "meta/shop/scene/shop_layout.h"

#include "collection/reveal/new_cards_manager.h"
#include "menu/kit/kit.h"
#include "meta/shop/gem_counter.h"
#include "meta/shop/scene/shop_manager.h"

namespace sb {
namespace {

// The box view, drawn later, overlaps the counter a little so that no seam shows as they slide,
// and the counter stops at its own edge so that none of it shows beside the box.
Node* AddHalf(Node* room, std::string name, float x, kit::Image backdrop, Color light,
              float overlap) {
  Node* half = kit::AddGroup(room, std::move(name), {x, 0});
  // In a view 16 wide the counter ends at 8, while the box half, 16.02 wide around 16, begins at
  // 7.99 and so covers the edge.
  half->SetClip(Rect{.size = kit::View().size + Vec2(overlap, 0.02f)});
  kit::AddBackdrop(half, "Backdrop", backdrop)->SetTint(light);
  return half;
}

void BuildRoom(Node* root, ShopManager* shop) {
  const float width = kit::View().size.x;
  shop->bg = kit::AddGroup(root, "Room");
  // The box half stands one view width to the right, so moving the room by minus that width brings
  // it to the middle: with a width of 16, from 16 to 0.
  shop->rightSideX = -width;
  shop->menuChangeTime = 0.6f;
  BuildCounterView(
      AddHalf(shop->bg, "Counter", 0, "landscape/hill_castle", Color::Hex(0xc89468), 0), shop);
  BuildBoxView(
      AddHalf(shop->bg, "BoxView", width, "landscape/wooden_table", Color::Hex(0x808080), 0.02f),
      shop);

  // The arrows hang on the root and not on the room, so they keep their place at the screen's
  // edges while the room slides. The manager switches them on and off.
  shop->arrowLeft = kit::AddButton<ClickButtonFlashing>(root, "ArrowLeft",
                                                        {.at = kit::Left(0.95f, 0.3f),
                                                         .size = Vec2(1.25f),
                                                         .kind = ButtonKind::ArrowLeft,
                                                         .onClick = {shop, "ClickArrowLeft"}});
  shop->arrowRight = kit::AddButton<ClickButtonFlashing>(root, "ArrowRight",
                                                         {.at = kit::Right(0.95f, 1.2f),
                                                          .size = Vec2(1.25f),
                                                          .kind = ButtonKind::ArrowRight,
                                                          .onClick = {shop, "ClickArrowRight"}});
  // Both captions are children of their arrows, so they appear and disappear with them.
  for (const auto& [arrow, term] : {std::pair{shop->arrowLeft, "MenuShop/HUD/ToCounter"},
                                    std::pair{shop->arrowRight, "MenuShop/HUD/ToPacks"}}) {
    kit::AddLabel(arrow->node, "Caption",
                  {.at = {0, -0.92f},
                   .size = {1.7f, 0},
                   .term = term,
                   .role = Role::Label,
                   .fontSize = 0.32f});
  }
}

void BuildHeader(Node* root, ShopManager* shop) {
  Node* header =
      kit::AddHeader(root, {.title = "MenuShop/HUD/Title", .onBack = {shop, "ClickBack"}});
  shop->gemCounter = BuildGemCounter(header, "Gems", {7.4f, 0.03f});
  shop->unopenedPacksCounter =
      kit::AddCounter(header, "UnopenedPacks",
                      {.at = {5.1f, 0.03f}, .size = {1.7f, 0.66f}, .icon = "shop/packs/neutral_1"});
  // Covers the whole plate of the counter at the same size. Pressing shows the tip and releasing
  // hides it. As a child of the plate it also goes away when the manager hides the plate at zero
  // packs.
  kit::AddButton<ClickButtonInfo2>(shop->unopenedPacksCounter->Parent(), "Explain",
                                   {.size = {1.7f, 0.66f},
                                    .kind = ButtonKind::Bare,
                                    .onClick = {shop, "ShowBoxCardsInfo", true},
                                    .onRelease = "ClickStopBoxInfo"});
  shop->noBoostersTip = kit::AddTooltip(root, "Tip", {.at = {0, 3.1f}, .size = {11, 1.3f}});
}

void BuildReveal(Node* root, ShopManager* shop) {
  shop->menuShade = kit::AddShade(root, "RevealShade", {.alpha = 0.88f, .seconds = 0.4f});
  shop->newCardsManager = BuildNewCardsManager(root, shop);
  // These limits leave a band from -2.5 to 3 where a press does not end the review. The button
  // below, centred at -3.7 and 1 high, lies wholly under the band.
  shop->upperYtoDiscardNewCards = 3;
  shop->lowerYtoDiscardNewCards = -2.5f;
  shop->finishReviewButton =
      kit::AddButton<ClickButtonNavigation>(root, "FinishReview",
                                            {.at = {0, -3.7f},
                                             .size = {3.6f, 1},
                                             .term = "MenuShop/HUD/Done",
                                             .kind = ButtonKind::Primary,
                                             .onClick = {shop, "FinishedReviewingNewCards"}})
          ->node;
  // Lifted above the shade, which would otherwise dim it. It stays off until ReviewNewCards
  // switches it on.
  shop->finishReviewButton->SetObjectLayer(kAboveShadeLayer);
  shop->finishReviewButton->SetActive(false);
}

}  // namespace

void BuildShopScene(Node* root) {
  // The builders write into the manager, so it has to exist before them. Its OnCreated touches
  // none of the fields they fill, but OnStarted uses them, so all must be set by then.
  auto* shop = root->AddChild("ShopManager")->Add<ShopManager>();
  // The shade does not fade in by itself, because OnStarted turns it black and then fades it out.
  shop->settingsShade = kit::AddSceneFurniture(root, {.fadesIn = false}).fade;
  shop->bgAudio = shop->node->Add<AudioSource>(AudioSource::Kind::Music);
  shop->music = Sound("music/shop");
  BuildRoom(root, shop);
  BuildHeader(root, shop);
  BuildReveal(root, shop);
  shop->errorPopup = kit::AddErrorPopup(root, "ErrorPopup");
}

}  // namespace sb
