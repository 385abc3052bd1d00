// The running tween behind a Tween handle.
#pragma once

#include "engine/scene/job.h"
#include "engine/scene/tween.h"

namespace sb {

class TweenJob : public Job {
 public:
  TweenJob(float duration, std::function<Tween::Step()> begin);

  void Advance(float seconds);
  void Complete();
  bool IsTween() const override { return true; }
  void Cancel() override;
  void Abandon() override;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool paused = false;
  std::function<void()> onComplete, onLoop, onKill;

 private:
  // `share` is how much of that loop's time has passed.
  void Show(int loop, float share);

  float duration;
  std::function<Tween::Step()> begin;
  Tween::Step step;
  double elapsed = 0;
  int loopsDone = 0;
};

}  // namespace sb
