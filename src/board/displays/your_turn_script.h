// The sign that swings in to tell the player that the turn is theirs.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;

class YourTurnScript : public Component {
 public:
  BattleManager* manager = nullptr;

  Routine DisplaySign();
};

YourTurnScript* BuildYourTurnSign(Node* parent, BattleManager* manager);

}  // namespace sb
