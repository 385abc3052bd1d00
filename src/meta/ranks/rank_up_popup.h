// Announces that the player has risen to a higher league.
#pragma once

#include "menu/popups/popup_menu.h"

namespace sb {

class Sprite;
class Text;

namespace kit {
struct Action;
}

class RankUpPopup : public PopupMenu {
 public:
  Sprite* rankIcon = nullptr;
  Text* currentRank = nullptr;
  Text* divisionText = nullptr;

  // The emblem and the rating are the profile's present ones.
  void Setup(int newTier);
};

// Its button is named "Ok".
RankUpPopup* BuildRankUpPopup(Node* parent, const kit::Action& onClose);

}  // namespace sb
