/*
 * Turns passing time into steps of one tween: Advance finds the loop and the share of it that has
 * passed, and Show eases that share and hands it to the step. Once over is set, Advance, Complete
 * and Cancel do nothing more.
 */
#include "engine/scene/tween_job.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/game_time.h"

namespace sb {
namespace {

// Short enough to end in its first frame, long enough to divide by.
constexpr float kShortestDuration = 1e-4f;

void Call(const std::function<void()>& callback) {
  if (callback) RunProtected("a tween's callback", callback);
}

}  // namespace

TweenJob::TweenJob(float duration, std::function<Tween::Step()> begin)
    : duration(duration > kShortestDuration ? duration : kShortestDuration),
      begin(std::move(begin)) {}

void TweenJob::Advance(float seconds) {
  if (over || paused) return;
  elapsed += seconds;
  const double running = elapsed - delay;
  if (running < 0) return;

  // With a duration of 2, a running time of 5 gives loop 2 and a share of 0.5. The tolerance may
  // start a loop a little early, hence the lower bound of 0 on the share.
  const auto loop = static_cast<int>(std::min((running + kTimeTolerance) / duration, 1e9));
  if (loops != kForever && loop >= loops) return Complete();
  Show(loop, static_cast<float>(std::max(running / duration - loop, 0.0)));
  if (std::exchange(loopsDone, loop) < loop && !over) Call(onLoop);
}

void TweenJob::Complete() {
  if (over) return;
  const auto keepAlive = shared_from_this();
  Show(loops == kForever ? loopsDone : loops - 1, 1);
  // The step in Show may itself have killed the tween, and then no completion follows.
  if (std::exchange(over, true)) return;
  Call(std::exchange(onLoop, {}));
  Call(std::exchange(onComplete, {}));
  ResumeWaitersNow();
}

void TweenJob::Cancel() {
  if (over) return;
  const auto keepAlive = shared_from_this();
  Abandon();
  Call(std::exchange(onKill, {}));
}

void TweenJob::Abandon() {
  if (!std::exchange(over, true)) ResumeWaitersLater();
}

void TweenJob::Show(int loop, float share) {
  if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  float progress = ApplyEase(ease, share);
  if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
  RunProtected("a tween", [&] {
    if (!step) step = begin();
    step(progress);
  });
}

}  // namespace sb
