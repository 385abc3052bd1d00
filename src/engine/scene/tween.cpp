/*
 * Creates a TweenJob, shares it between the target, the scheduler and the handles, and passes the
 * handle's calls on to it. Construction does not advance the job, so settings chained onto it are
 * in force before its first step.
 */
#include "engine/scene/tween.h"

#include "base/math.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween_job.h"

namespace sb {

Tween::Tween(Object* target, float seconds, std::function<Step()> begin)
    : job(std::make_shared<TweenJob>(seconds, std::move(begin))) {
  target->Own(job);
  Scheduler::Current().Add(job);
}

Tween Tween::Number(Object* target, float from, float to, float seconds,
                    std::function<void(float)> set) {
  // Both ends are captured at the call, so a change of the property during the delay goes unseen.
  // From 2 to 6, a progress of 0.25 sets 3.
  return {target, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; }};
}

Tween Tween::Ease(sb::Ease ease) const {
  if (job) job->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (job) job->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (job) {
    // A count of 0 becomes one loop, and -5 becomes kForever.
    job->loops = count < 0 ? kForever : std::max(count, 1);
    job->loopType = type;
  }
  return *this;
}

Tween Tween::On(Event event, std::function<void()> callback) const {
  if (!job) return *this;
  switch (event) {
    case Event::Complete: job->onComplete = std::move(callback); break;
    case Event::Loop: job->onLoop = std::move(callback); break;
    case Event::Kill: job->onKill = std::move(callback); break;
  }
  return *this;
}

bool Tween::IsActive() const { return job && !job->IsOver(); }

void Tween::Kill() const {
  if (job) job->Cancel();
}

void Tween::Complete() const {
  if (job) job->Complete();
}

void Tween::SetPaused(bool paused) const {
  if (job) job->paused = paused;
}

bool Tween::await_suspend(Routine::Handle waiter) const {
  return Job::SuspendUntilOver(job.get(), waiter);
}

}  // namespace sb
