// Carries things from any thread to the one that takes them.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace sb {

template <class T>
class Mailbox {
 public:
  void Put(T item) {
    const std::lock_guard lock(mutex);
    items.push_back(std::move(item));
  }

  std::vector<T> TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(items, {});
  }

 private:
  std::mutex mutex;
  std::vector<T> items;
};

}  // namespace sb
