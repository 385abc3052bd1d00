#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/events/menu_timed_events.h"

namespace sb {

MenuTimedEvents* BuildEventsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<MenuTimedEvents>(parent, "EventsPopup",
                                               {.at = {0, -0.5f},
                                                .size = {16.4f, 8.2f},
                                                .title = "MainMenu/Buttons/Events",
                                                .onClose = {menu, "ClickCloseEventsPopup"}});
  popup->manager = menu;
  return popup;
}

}  // namespace sb
