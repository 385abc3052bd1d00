#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "online/friends/friends_popup.h"

namespace sb {

FriendsPopup* BuildFriendsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<FriendsPopup>(parent, "FriendsPopup",
                                            {.at = {0, -0.3f},
                                             .size = {14, 8.4f},
                                             .title = "MainMenu/Buttons/Friends",
                                             .onClose = {menu, "ClickCloseFriendsPopup"}});
  popup->manager = menu;
  return popup;
}

}  // namespace sb
