/*
 * Connects co_await to the tasks. Awaiting a routine makes it a part of the waiting task, awaiting
 * a handle only waits for that job, and Seconds books a wake-up with the scheduler.
 */
#include "engine/scene/routine.h"

#include "base/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/job.h"
#include "engine/scene/scheduler.h"

namespace sb {

void Routine::promise_type::unhandled_exception() {
  RunProtected("a routine", [] { throw; });
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

bool Routine::await_suspend(Handle waiter) {
  Task& whole = *waiter.promise().task;
  // A task that is over stays suspended and its part never begins.
  if (whole.IsOver()) return true;
  // The move empties this Routine, so its destructor leaves the frame to the new task.
  const std::shared_ptr<Task> part = Task::Create(std::move(*this));
  whole.part = part;
  if (part) part->Resume();
  return Job::SuspendUntilOver(part.get(), waiter);
}

bool RoutineHandle::IsRunning() const { return job && !job->IsOver(); }

void RoutineHandle::Stop() const {
  if (job) job->Cancel();
}

bool RoutineHandle::await_suspend(Routine::Handle waiter) const {
  return Job::SuspendUntilOver(job.get(), waiter);
}

void Seconds::await_suspend(Routine::Handle waiter) const {
  Task& task = *waiter.promise().task;
  if (task.IsOver()) return;
  Scheduler::Current().WakeAt(Time::Now() + (seconds > 0 ? seconds : 0), task.Shared());
}

Routine Until(std::function<bool()> condition, float pollSeconds) {
  while (!condition()) co_await Seconds(pollSeconds);
}

}  // namespace sb
