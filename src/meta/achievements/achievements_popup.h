// The main menu's popup of the achievements and the leaderboards.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;

class AchievementsPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;

  void GoToAchievementsTab();
};

AchievementsPopup* BuildAchievementsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
