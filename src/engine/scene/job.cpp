/*
 * Runs coroutines as tasks and lets them wait for other jobs. A job holds its waiting tasks by
 * shared pointer and resumes them at once when it finishes, or through the scheduler when it is
 * cancelled.
 */
#include "engine/scene/job.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scheduler.h"

namespace sb {

bool Job::SuspendUntilOver(Job* job, Routine::Handle waiter) {
  Task& task = *waiter.promise().task;
  if (task.IsOver()) return true;  // It stopped itself, and this wait is where that takes hold.
  if (!job || job->over) return false;
  job->waiters.push_back(task.Shared());
  return true;
}

void Job::ResumeWaitersNow() {
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void Job::ResumeWaitersLater() {
  for (auto& waiter : std::exchange(waiters, {})) {
    if (!waiter->IsOver()) Scheduler::Current().WakeAt(Time::Now(), std::move(waiter));
  }
}

std::shared_ptr<Task> Task::Create(Routine routine) {
  const Routine::promise_type& promise = routine.frame.promise();
  if (promise.isMember && !promise.self) return nullptr;
  auto task = std::make_shared<Task>(std::exchange(routine.frame, {}));
  if (promise.self) promise.self->Own(task);
  return task;
}

Task::Task(Routine::Handle frame) : frame(frame) { frame.promise().task = this; }

Task::~Task() { DestroyFrame(); }

void Task::Resume() {
  if (over) return;
  // The routine may drop the last outside reference to this task while it runs.
  const auto keepAlive = shared_from_this();
  executing = true;
  frame.resume();
  executing = false;

  // A routine that cancelled itself is over but not finished: Cancel has already passed on its
  // waiters and left the frame to be destroyed here.
  const bool finished = !over && frame.done();
  over |= finished;
  if (over) DestroyFrame();
  if (finished) ResumeWaitersNow();
}

void Task::Cancel() {
  if (over) return;
  const auto keepAlive = shared_from_this();
  over = true;
  if (const auto awaited = part.lock()) awaited->Cancel();
  // A coroutine may only be destroyed while suspended, so a running one is left to Resume.
  if (!executing) DestroyFrame();
  ResumeWaitersLater();
}

void Task::DestroyFrame() {
  if (frame) std::exchange(frame, {}).destroy();
}

}  // namespace sb
