// The enlarged card that stands beside a deck's list while one of its rows is held.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class BasicCardScript;
class RawCardScript;
class Shade;

class CardPreview : public Component {
 public:
  BasicCardScript* cardToDisplay = nullptr;
  Shade* shade = nullptr;  // It lets the pointer through, or the row would lose its press.

  void Display(const RawCardScript* card, bool display, float yPos);
};

// The card is 4.2 wide, and centred on `x`.
CardPreview* BuildCardPreview(Node* parent, float x);

}  // namespace sb
