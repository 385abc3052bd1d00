#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/achievements/achievements_popup.h"

namespace sb {

AchievementsPopup* BuildAchievementsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup =
      kit::AddPopup<AchievementsPopup>(parent, "AchievementsPopup",
                                       {.at = {0, -0.5f},
                                        .size = {14, 8.2f},
                                        .title = "MainMenu/Buttons/Achievements",
                                        .onClose = {menu, "ClickCloseAchievementsPopup"}});
  popup->manager = menu;
  return popup;
}

}  // namespace sb
