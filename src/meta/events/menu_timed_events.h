// The main menu's popup of the campaign, the timed events and the dungeons.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;
class MessagePopup;

class MenuTimedEvents : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;

  MessagePopup* confirmPopup = nullptr;
  PopupMenu* tournamentLeaderBoard = nullptr;
  bool eventAnimFlag = false;  // An animation of its own is running.

  void RefreshDungeonMenu();
  void ClickCloseTournamentLeaderboard();
};

MenuTimedEvents* BuildEventsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
