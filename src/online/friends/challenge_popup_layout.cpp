#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "online/friends/challenge_popup.h"

namespace sb {

ChallengePopup* BuildChallengePopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<ChallengePopup>(parent, "ChallengePopup",
                                              {.size = {8.4f, 5},
                                               .title = "MainMenu/Titles/Challenge",
                                               .onClose = {menu, "ClickCancelChallenge"}});
  popup->manager = menu;
  return popup;
}

}  // namespace sb
