// The coin that is tossed up before the player to show who moves first. The draw itself is long
// made.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class CoinFlip : public Component {
 public:
  Node* disc = nullptr;
  Node* firstFace = nullptr;
  Node* secondFace = nullptr;

  // Comes and goes within that time.
  Routine Flip(bool playerGoesFirst, float seconds);
};

}  // namespace sb
