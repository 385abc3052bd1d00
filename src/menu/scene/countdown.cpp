/*
 * Works out the elapsed time from the clock on each running frame instead of adding up frames. A
 * change of speed, or a restart after Stop, folds what has run so far into a base and counts on
 * from now.
 */
#include "menu/scene/countdown.h"

#include "cards/art/sound_asset.h"
#include "engine/draw/text.h"

namespace sb {

using namespace std::chrono_literals;

void Countdown::Activate(float speed, float secondsDuration) {
  timerText = dynamic_cast<Text*>(node);
  timeAvailable = SpanOfSeconds(secondsDuration);
  speedAdjustedTimeElapsed = {};
  soundPlayedFlag = false;
  Show(timeAvailable);
  ChangeSpeed(speed);
}

void Countdown::ChangeSpeed(float newSpeed) {
  // Ten seconds at speed 1 and then five at speed 2 make 10 + 5 * 2 = 20.
  timeElapsedBeforeStop = speedAdjustedTimeElapsed;
  lastStop = Clock::UtcNow();
  speedFactor = newSpeed;
  running = true;
}

void Countdown::OnFrame() {
  if (!running) return;
  speedAdjustedTimeElapsed =
      timeElapsedBeforeStop + (Clock::UtcNow() - lastStop) * static_cast<int>(speedFactor);
  // The extra second makes the cut to whole seconds round up: 9.4 seconds left show as 0:10.
  const TimeSpan shown = timeAvailable - speedAdjustedTimeElapsed + 1s;
  Show(shown);
  if (shown % 1min < 5s && !std::exchange(soundPlayedFlag, true)) SoundAsset{warningSound}.Play();
}

void Countdown::Show(TimeSpan time) {
  const auto seconds = std::max(time, TimeSpan{}) / 1s;
  if (timerText) timerText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace sb
