// A column of boxes beside an enlarged card, one for each of its keywords.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class CardScript;
class RawCardScript;

class TraitDefinitionDisplay : public Component {
 public:
  // The boxes open out of `startPos`, in the world.
  void DisplayCardAbilities(const CardScript* cardToDisplay, Vec2 startPos, bool showTutorialTips);
  void DisplayRawCardAbilities(const RawCardScript* cardToDisplay);
};

TraitDefinitionDisplay* BuildTraitDefinitionDisplay(Node* parent);

}  // namespace sb
