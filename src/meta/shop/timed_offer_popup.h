// Announces that a special offer has begun.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class GameMenuManager;

class TimedOfferPopup : public PopupMenu {
 public:
  Node* closedCoffer = nullptr;
  Node* openCoffer = nullptr;
  Node* openCofferAnim = nullptr;

  // Shuts the coffer, which springs open a moment after the popup has.
  void Setup();

 private:
  void OnOpened() override;
  Routine OpenCofferAnim();
};

TimedOfferPopup* BuildTimedOfferPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
