/*
 * Wakes sleeping routines by time and advances the running tweens. A request waits in newSleepers
 * until BeginFrame moves it into the heap, from which WakeDueRoutines resumes whatever is due.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/job.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween_job.h"

namespace sb {

Scheduler& Scheduler::Current() { return *Stage::Current().scheduler; }

bool Scheduler::WakesLater(const Sleeper& a, const Sleeper& b) {
  // The heap functions keep the greatest element on top, so "later" has to count as less for the
  // earliest to get there.
  return a.time != b.time ? a.time > b.time : a.ticket > b.ticket;
}

void Scheduler::WakeAt(double time, std::shared_ptr<Task> task) {
  newSleepers.push_back({time, nextTicket++, std::move(task)});
}

void Scheduler::BeginFrame() {
  for (Sleeper& sleeper : newSleepers) {
    sleepers.push_back(std::move(sleeper));
    std::push_heap(sleepers.begin(), sleepers.end(), WakesLater);
  }
  newSleepers.clear();
}

void Scheduler::WakeDueRoutines() {
  while (!sleepers.empty() && sleepers.front().time <= Time::Now() + kTimeTolerance) {
    std::pop_heap(sleepers.begin(), sleepers.end(), WakesLater);
    const std::shared_ptr<Task> task = std::move(sleepers.back().task);
    sleepers.pop_back();
    // If the routine sleeps again, it lands in newSleepers, so even a wait of zero cannot keep
    // this loop turning.
    task->Resume();
  }
}

void Scheduler::AdvanceTweens() {
  // Those that a callback adds on the way begin in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance(Time::Delta());
  std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace sb
