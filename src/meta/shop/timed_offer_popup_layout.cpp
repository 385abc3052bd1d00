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
  popup->manager = menu;
  return popup;
}

}  // namespace sb
