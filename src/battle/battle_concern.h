// The base of the components that share the work of a BattleManager, on its node.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;

class BattleConcern : public Component {
 public:
  explicit BattleConcern(BattleManager* manager) : manager(manager) {}

 protected:
  BattleManager* const manager;
};

}  // namespace sb
