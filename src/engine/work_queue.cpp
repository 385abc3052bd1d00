/*
 * Runs posted jobs on its own threads, which sleep until `jobs` has one and let go of `mutex`
 * before running it, so that jobs can overlap and can themselves call Post.
 */
#include "engine/work_queue.h"

#include <SDL_thread.h>

namespace sb {

WorkQueue::WorkQueue(unsigned threadCount) {
  for (unsigned i = 0; i < threadCount; ++i) {
    threads.emplace_back([this](std::stop_token stop) {
      Work(stop);
      SDL_TLSCleanup();  // SDL keeps an error text for every thread that has called it.
    });
  }
}

void WorkQueue::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  posted.notify_one();
}

void WorkQueue::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(mutex);
    posted.wait(lock, stop, [this] { return !jobs.empty(); });
    // Checked before taking a job, so a stop, which each jthread requests as it is destroyed,
    // drops the jobs still waiting.
    if (stop.stop_requested()) return;
    const std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace sb
