// The card that flies out of an empty deck and shows what the draw costs.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class FatigueCard : public Component {
 public:
  Routine DrawFatigue(Vec2 deckPos, Vec2 cardDrawnPos, int damageValue);
};

FatigueCard* BuildFatigueCard(Node* parent);

}  // namespace sb
