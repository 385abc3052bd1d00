// The main menu's popup of the player's profile, friends and referrals.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;

class FriendsPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;

  void UpdateProfile();
  void UpdateReferralsPanel();
  void UpdateFriendRequestCounter();
};

FriendsPopup* BuildFriendsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
