// Counts real time down on a Text node as minutes and seconds, and sounds once near the end.
#pragma once

#include "base/clock.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"

namespace sb {

class Text;

class Countdown : public Component {
 public:
  Sound warningSound;

  // Only the whole part of a speed counts.
  void Activate(float speed, float secondsDuration);
  void ChangeSpeed(float newSpeed);
  using Component::Stop;
  void Stop() { running = false; }
  double GetSecondsLeft() const { return TotalSeconds(timeAvailable - speedAdjustedTimeElapsed); }

 private:
  void OnFrame() override;
  void Show(TimeSpan time);

  Text* timerText = nullptr;
  DateTime lastStop;
  TimeSpan timeElapsedBeforeStop{};
  TimeSpan speedAdjustedTimeElapsed{};
  TimeSpan timeAvailable{};
  bool running = false;
  float speedFactor = 1;
  bool soundPlayedFlag = false;
};

}  // namespace sb
