// The card that flies out of an empty deck and shows what the draw costs.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class Text;

class FatigueCard : public Component {
 public:
  Node* fatigueImage = nullptr;  // The face, with its texts.
  Node* cardBack = nullptr;
  Text* damageText = nullptr;
  float creationTime = 0.2f;
  float timeToDraw = 0.3f;
  float timeToShow = 1;

  Routine DrawFatigue(Vec2 deckPos, Vec2 cardDrawnPos, int damageValue);

 private:
  void SetVisibility(bool frontSide);
};

FatigueCard* BuildFatigueCard(Node* parent);

}  // namespace sb
