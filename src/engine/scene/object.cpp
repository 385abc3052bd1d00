/*
 * Runs and ends the jobs that belong to an object. Timers are small routines passed to Start,
 * which turns a routine into a Task, has it owned and resumes it. Finished jobs linger in the list
 * until Own clears them out, so lookups test IsOver. Expire closes the object for good: Refs
 * empty, jobs are abandoned and nothing new starts.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/job.h"

namespace sb {
namespace {

Routine Delayed(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  action();
}

// Keeps to its own timetable, so that the rounding of each wait to a frame does not add up.
Routine Repeating(float firstDelay, float period, std::function<void()> action) {
  // With a period of 1, a call that comes at 1.02 is followed by a wait of 0.98. After a long
  // stall the next due time is raised to now, so missed calls are dropped and not made up in a
  // burst.
  for (double due = Time::Now() + firstDelay;; due = std::max(due + period, Time::Now())) {
    co_await Seconds(due - Time::Now());
    RunProtected("a timer", action);
  }
}

}  // namespace

void ThrowEmptyRef() { throw std::logic_error("an empty Ref was followed"); }

Object::~Object() { Expire(); }

RoutineHandle Object::Start(Routine routine) { return Start({}, std::move(routine)); }

RoutineHandle Object::Start(std::string_view name, Routine routine) {
  if (destroyed) return {};
  const std::shared_ptr<Task> task = Task::Create(std::move(routine));
  if (!task) return {};
  task->name = name;
  task->starter = this;
  // A task that is already last in the list is not added twice. Owning comes before Resume, as the
  // routine may destroy this object in its first stretch.
  if (jobs.empty() || jobs.back() != task) Own(task);
  task->Resume();
  return RoutineHandle(task);
}

RoutineHandle Object::After(float delay, std::function<void()> action) {
  return Start(Delayed(delay, std::move(action)));
}

RoutineHandle Object::After(std::string_view name, float delay, std::function<void()> action) {
  return Start(name, Delayed(delay, std::move(action)));
}

RoutineHandle Object::Every(std::string_view name, float firstDelay, float period,
                            std::function<void()> action) {
  return Start(name, Repeating(firstDelay, period, std::move(action)));
}

template <class Predicate>
void Object::CancelJobs(Predicate matches) {
  // A cancellation may call back and start more, so the choice is made first.
  std::vector<std::shared_ptr<Job>> chosen;
  for (const auto& job : jobs) {
    if (!job->IsOver() && matches(*job)) chosen.push_back(job);
  }
  for (const auto& job : chosen) job->Cancel();
}

void Object::Stop(std::string_view name) {
  // The list can also hold jobs that others started, and their names do not count here.
  CancelJobs([&](const Job& job) { return job.starter == this && job.name == name; });
}

bool Object::IsRunning(std::string_view name) const {
  return std::ranges::any_of(jobs, [&](const auto& job) {
    return !job->IsOver() && job->starter == this && job->name == name;
  });
}

void Object::StopAllRoutines() {
  CancelJobs([](const Job& job) { return !job.IsTween(); });
}

void Object::KillTweens() {
  CancelJobs([](const Job& job) { return job.IsTween(); });
}

void Object::Own(std::shared_ptr<Job> job) {
  if (destroyed) return job->Abandon();
  // Clearing out only when the list is full spares a scan on each call.
  if (jobs.size() == jobs.capacity()) {
    std::erase_if(jobs, [](const auto& owned) { return owned->IsOver(); });
  }
  jobs.push_back(std::move(job));
}

void Object::Expire() {
  // Set before the jobs are abandoned, so that anything started from there is refused. The list is
  // emptied first, which makes a second call, from the destructor, harmless.
  destroyed = true;
  if (alive) *alive = false;
  for (const auto& job : std::exchange(jobs, {})) job->Abandon();
}

std::shared_ptr<const bool> Object::AliveFlag() const {
  // Made on first use; a Ref taken after destruction is empty from the start.
  if (!alive) alive = std::make_shared<bool>(!destroyed);
  return alive;
}

}  // namespace sb
