// The base of the components that share the work of a BattleManager, on its node.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_time.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;

// A wait that the battle's faster pace does not shorten.
inline Seconds RealSeconds(float seconds) { return Seconds(seconds * Time::Scale()); }

class BattleConcern : public Component {
 public:
  explicit BattleConcern(BattleManager* manager) : manager(manager) {}

 protected:
  BattleManager* const manager;
};

}  // namespace sb
