// Lifetime, settled once: an Object owns the routines, timers, tweens and callbacks that work for
// it and takes them along when it goes, and a Ref to it then reads as empty.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace sb {

class Job;
class Routine;
class RoutineHandle;

class Object {
 public:
  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A destroyed node or component stays in memory until the end of the frame, but starts nothing.
  bool IsDestroyed() const { return destroyed; }

  // Runs the routine up to its first wait. It runs on while a node is switched off.
  RoutineHandle Start(Routine routine);
  RoutineHandle Start(std::string_view name, Routine routine);

  // Timers, in scaled seconds. They fire in a later frame even with no delay.
  RoutineHandle After(float delay, std::function<void()> action);
  RoutineHandle After(std::string_view name, float delay, std::function<void()> action);
  RoutineHandle Every(std::string_view name, float firstDelay, float period,
                      std::function<void()> action);

  // Every routine and timer that this object started under that name.
  void Stop(std::string_view name);
  bool IsRunning(std::string_view name) const;
  void StopAllRoutines();

  // Leaves the values where they are and skips the completion callbacks.
  void KillTweens();

  // Ends the job when this object goes.
  void Own(std::shared_ptr<Job> job);

 protected:
  void Expire();

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const bool> AliveFlag() const;
  template <class Predicate>
  void CancelJobs(Predicate matches);

  bool destroyed = false;
  mutable std::shared_ptr<bool> alive;
  std::vector<std::shared_ptr<Job>> jobs;
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle. Following an empty one throws, which the engine logs as a fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object) {
    if (object) alive = static_cast<const Object*>(object)->AliveFlag();
  }
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return alive && *alive ? object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowEmptyRef();
    return object;
  }

 private:
  T* object = nullptr;
  std::shared_ptr<const bool> alive;
};

// A callback that does nothing once its owner is gone: a lambda, or a member function of the owner.
template <class Owner, class Callback>
auto Guarded(Owner* owner, Callback callback) {
  return [owner = Ref<Owner>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      std::invoke(callback, owner.Get(), std::forward<decltype(args)>(args)...);
    } else {
      callback(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace sb
