/*
 * Builds the popup that announces a special offer: a frame with a title, the coffer, a message and
 * a button. It fills the three node pointers that Setup and the opening routine use, so they must
 * be set before either runs. Which coffer shows is left to Setup.
 */
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/shop/timed_offer_popup.h"

namespace sb {

TimedOfferPopup* BuildTimedOfferPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<TimedOfferPopup>(parent, "TimedOfferPopup",
                                               {.size = {8, 6.8f},
                                                .title = "MainMenu/Titles/TimedOffer",
                                                .onClose = {menu, "ClickCloseTimedOfferPopup"}});
  Node* root = popup->node;
  // Both pictures share one place and size, so the coffer does not jump when the open one replaces
  // the closed one.
  constexpr Vec2 kCofferAt{0, 0.85f}, kCofferSize{3.8f, 3.6f};
  popup->openCofferAnim = root->AddChild<Particles>("Splendour", Effect("shop/coffer"));
  popup->openCofferAnim->SetLocalPosition(kCofferAt);
  popup->closedCoffer =
      kit::AddPicture(root, "ClosedCoffer",
                      {.at = kCofferAt, .size = kCofferSize, .picture = "shop/coffer_closed"});
  popup->openCoffer = kit::AddPicture(
      root, "OpenCoffer", {.at = kCofferAt, .size = kCofferSize, .picture = "shop/coffer_open"});
  kit::AddLabel(
      root, "Message",
      {.at = {0, -1.45f}, .size = {7, 1}, .term = "MenuShop/Offer/Message", .fontSize = 0.38f});
  // Ok and the frame's close control name the same menu handler, so both take one path.
  kit::AddButton(root, "Ok",
                 {.at = {0, -2.55f},
                  .term = "Popup/Ok",
                  .kind = ButtonKind::Primary,
                  .onClick = {menu, "ClickCloseTimedOfferPopup"}});
  return popup;
}

}  // namespace sb
