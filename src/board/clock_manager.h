// The clock of a turn, drawn as the button that ends it.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class BattleManager;

class ClockManager : public Component {
 public:
  BattleManager* manager = nullptr;

  void StartTimer();
  void StopClock();
  void NoActionsLeft();
  void DisplayClockLight(bool lightOn);
  bool IsClockRunning() const;

  // While the connection is lost.
  void PauseClock();
  void UnpauseClock();
  // While an action is being carried out.
  void PauseAnimClock();
  void UnPauseAnimClock();
};

ClockManager* BuildClock(Node* sideBar, BattleManager* manager);

}  // namespace sb
