// The routines that sleep and the tweens that run. A sleeper costs nothing until its time comes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sb {

class Task;
class TweenJob;

class Scheduler {
 public:
  static Scheduler& Current();

  // Not before the next frame. Those due at the same time wake in the order of their requests.
  void WakeAt(double time, std::shared_ptr<Task> task);
  void Add(std::shared_ptr<TweenJob> tween) { tweens.push_back(std::move(tween)); }

  void BeginFrame();
  void WakeDueRoutines();
  void AdvanceTweens();

 private:
  struct Sleeper {
    double time;
    std::uint64_t ticket;
    std::shared_ptr<Task> task;
  };

  static bool WakesLater(const Sleeper& a, const Sleeper& b);

  std::vector<Sleeper> sleepers;  // A heap, with the earliest on top.
  std::vector<Sleeper> newSleepers;
  std::uint64_t nextTicket = 0;
  std::vector<std::shared_ptr<TweenJob>> tweens;  // Oldest first.
};

}  // namespace sb
