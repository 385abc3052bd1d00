// Routines: work that is spread over frames, written as coroutines.
//
//   Routine Chest::Open(int gems) {                    // Parameters by value, always.
//     co_await lid->RotateTo(90, 0.3f);                // A tween.
//     co_await Seconds(0.5f);
//     co_await counter->CountTo(gems);                 // A part of this routine: stops with it.
//     co_await counter->Start(counter->Flash());       // On its own: runs on if this one stops.
//   }
//
// A routine that is a member of an Object dies with that object, whoever started it; its waiter
// then resumes. A lambda must not be a routine: its captures would be gone after the first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/object.h"

namespace sb {

class Task;

class [[nodiscard("a routine does nothing until it is started or awaited")]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::derived_from<std::remove_cvref_t<Self>, Object>
    promise_type(Self& self, Args&...)
        : self(const_cast<std::remove_cvref_t<Self>*>(&self)), isMember(true) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Ref<Object> self;
    bool isMember = false;
    Task* task = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool await_ready() const { return false; }
  bool await_suspend(Handle waiter);
  void await_resume() const {}

 private:
  friend class Task;
  explicit Routine(Handle frame) : frame(frame) {}

  Handle frame;
};

// Stops or awaits a started routine or timer. An empty handle is one that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Job> job) : job(std::move(job)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Handle waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<Job> job;
};

// Scaled seconds; at least until the next frame.
class Seconds {
 public:
  explicit Seconds(double seconds) : seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const {}

 private:
  double seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

// Tests at once, and then every `pollSeconds` or every frame.
Routine Until(std::function<bool()> condition, float pollSeconds = 0);

}  // namespace sb
