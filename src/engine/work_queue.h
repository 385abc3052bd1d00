// Slow work that is kept off the frame: decoding, rasterising, opening a device.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sb {

// Jobs start in the order given and must not throw. Those not yet begun die with the queue.
class WorkQueue {
 public:
  explicit WorkQueue(unsigned threadCount);

  void Post(std::function<void()> job);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<std::function<void()>> jobs;
  std::vector<std::jthread> threads;
};

}  // namespace sb
