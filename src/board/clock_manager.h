// The clock of a turn, drawn as the button that ends it.
#pragma once

#include <optional>

#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class BattleManager;
class Sprite;
class Text;

class ClockManager : public Component {
 public:
  // The periods only pace the way to the countdown, which follows the last.
  enum class PeriodCode { oClock, quarterPast, halfPast, quarterTo, inactive };

  BattleManager* manager = nullptr;
  Sprite* clockButton = nullptr;
  Node* clockPushed = nullptr;  // Covers the button while it is not the player's turn.
  Sprite* clockLight = nullptr;
  Text* caption = nullptr;  // Gives way to clockText.
  Text* clockText = nullptr;
  Picture clockNonBlink;
  Picture clockBlink;
  // Of the kick that each second of the countdown gives the button.
  int vibration = 10;
  float punchScale = 0.2f;
  float punchDuration = 0.3f;
  float elasticity = 1;

  Handlers GetHandlers() override;

  void StartTimer();
  void StopClock();
  void NoActionsLeft();
  void DisplayClockLight(bool lightOn);
  void EndTurnClick();
  bool IsClockRunning() const { return clockRunningFlag && !IsHeld(); }

  // While the connection is lost. The time is given back, and the pause outlasts a change of turn.
  void PauseClock();
  void UnpauseClock();
  // While an action is being carried out. Only the countdown is stretched by it.
  void PauseAnimClock() { clockAnimPausedFlag = true; }
  void UnPauseAnimClock() { clockAnimPausedFlag = false; }

 private:
  void OnFrame() override;

  bool IsHeld() const { return pauseStartTime || clockAnimPausedFlag; }
  void NextClockStep();
  void UpdateNextStepTime();
  Routine Countdown();
  Routine WaitOneSecond();
  void SetBlinking(bool blinking);
  void ShowClockText(bool shown);

  PeriodCode currentPeriod = PeriodCode::inactive;
  double startTime = 0;
  double nextStep = 0;
  double pausedTime = 0;
  std::optional<double> pauseStartTime;
  bool clockRunningFlag = false;
  bool clockAnimPausedFlag = false;
  Tween tick;
};

ClockManager* BuildClock(Node* sideBar, BattleManager* manager);

}  // namespace sb
