// A challenge between two friends, while it waits for its answer.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;

class ChallengePopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;
};

ChallengePopup* BuildChallengePopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
