/*
 * Times a turn from its start to the countdown that ends it. StartTimer sets the first deadline,
 * and OnFrame moves to the next period whenever a deadline has passed. After the last period the
 * Countdown routine takes over from OnFrame and finishes through the same EndTurnClick as a press
 * of the button. Deadlines are the start time plus the time paused plus the end of the period, so
 * they must be worked out again when one of these changes.
 */
#include "board/clock_manager.h"

#include "battle/battle_manager.h"
#include "battle/flow/turn_engine.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/scenario_variables.h"
#include "engine/engine.h"

namespace sb {
namespace {

constexpr std::string_view kCountdown = "Countdown";
constexpr Color kYellowLight = Color::Hex(0xffd24a);
constexpr Color kRedLight = Color::Hex(0xff3b24);

// Seconds into the turn.
float EndOfPeriod(ClockManager::PeriodCode period, const ScenarioVariables& scenario) {
  using enum ClockManager::PeriodCode;
  switch (period) {
    case oClock: return scenario.clockTimeLimit * scenario.clockPeriod1Percentage;
    case quarterPast: return scenario.clockTimeLimit * scenario.clockPeriod2Percentage;
    case halfPast: return scenario.clockTimeLimit * scenario.clockPeriod3Percentage;
    // Serves both quarterTo and inactive. With a limit of 60 and a countdown of 10 both end at 50,
    // so the countdown starts on the next running frame after quarterTo ends.
    default: return scenario.clockTimeLimit - scenario.clockCountdownSec;
  }
}

}  // namespace

// The layout's button sends this handler's name as its message, so the two must match.
Handlers ClockManager::GetHandlers() { return {SB_HANDLER(EndTurnClick)}; }

void ClockManager::StartTimer() {
  // Ends a countdown left from the turn before, which would otherwise end the new turn.
  StopClock();
  ShowClockText(false);
  startTime = Time::Now();
  pausedTime = 0;
  // A pause carried over from the last turn counts only from the start of this one, or
  // UnpauseClock would give back too much time.
  if (pauseStartTime) pauseStartTime = startTime;
  clockAnimPausedFlag = false;
  clockRunningFlag = true;
  currentPeriod = PeriodCode::oClock;
  UpdateNextStepTime();
}

void ClockManager::StopClock() {
  Stop(kCountdown);
  // Finishes the kick, so the button is not left at a size in between.
  tick.Complete();
  clockRunningFlag = false;
  SetBlinking(false);
}

void ClockManager::NoActionsLeft() {
  SetBlinking(true);
  clockText->SetTerm("Battle/HUD/EndTurn");
  ShowClockText(true);
}

void ClockManager::DisplayClockLight(bool lightOn) {
  clockLight->SetActive(lightOn);
  clockPushed->SetActive(!lightOn);
}

void ClockManager::EndTurnClick() {
  ShowClockText(false);
  manager->turns->EndTurnClick();
}

void ClockManager::PauseClock() {
  if (!pauseStartTime) pauseStartTime = Time::Now();
}

void ClockManager::UnpauseClock() {
  if (!pauseStartTime) return;
  pausedTime += Time::Now() - *pauseStartTime;
  pauseStartTime.reset();
  // A pause of 8 seconds moves a deadline at 20 to 28.
  UpdateNextStepTime();
}

void ClockManager::OnFrame() {
  // A hold for an action stops the steps but moves no deadline. Periods that ran out meanwhile are
  // then passed one per frame.
  if (IsClockRunning() && manager->playerTurnFlag && Time::Now() > nextStep) NextClockStep();
}

void ClockManager::NextClockStep() {
  if (currentPeriod == PeriodCode::inactive) {
    // Keeps OnFrame from starting a second countdown on the next frame.
    clockRunningFlag = false;
    Start(kCountdown, Countdown());
    return;
  }
  currentPeriod = static_cast<PeriodCode>(static_cast<int>(currentPeriod) + 1);
  UpdateNextStepTime();
}

void ClockManager::UpdateNextStepTime() {
  nextStep = startTime + pausedTime + EndOfPeriod(currentPeriod, manager->scenarioVariables());
}

Routine ClockManager::Countdown() {
  SetBlinking(true);
  for (int counter = manager->scenarioVariables().clockCountdownSec; counter > 0; --counter) {
    clockText->SetText(std::to_string(counter));
    ShowClockText(true);
    manager->PlaySound(BattleSounds::TimerCountdown);
    tick = clockButton->PunchScale(Vec2(punchScale), punchDuration, vibration, elasticity);
    co_await WaitOneSecond();
  }
  manager->PlaySound(BattleSounds::TimeFinished);
  EndTurnClick();
}

Routine ClockManager::WaitOneSecond() {
  // Looks for a hold after each half second, then waits in steps of 0.1. A hold that starts and
  // ends within one half goes unnoticed.
  for (int half = 0; half < 2; ++half) {
    co_await Seconds(0.5f);
    while (IsHeld()) co_await Seconds(0.1f);
  }
}

void ClockManager::SetBlinking(bool blinking) {
  clockButton->SetPicture(blinking ? clockBlink : clockNonBlink);
  clockLight->SetTint(blinking ? kRedLight : kYellowLight);
}

void ClockManager::ShowClockText(bool shown) {
  clockText->SetActive(shown);
  caption->SetActive(!shown);
}

}  // namespace sb
