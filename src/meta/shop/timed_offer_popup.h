// Announces that a special offer has begun.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;

class TimedOfferPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;

  void Setup();
};

TimedOfferPopup* BuildTimedOfferPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
