// A value that changes over scaled time. Nodes make the common tweens (MoveTo, FadeTo, ...).
//
// A tween dies with its target and runs while that is hidden. It reads its start value when its
// delay ends. Of several tweens of one property the newest has the last word.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ease.h"
#include "engine/scene/routine.h"

namespace sb {

class TweenJob;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle: copies name the same tween, and an empty one ignores every call.
class Tween {
 public:
  // Sets the property for a progress from 0 to 1, or beyond with some eases and loops.
  using Step = std::function<void(float progress)>;

  Tween() = default;
  // `begin` runs once, after the delay: it reads the start value and gives the step.
  Tween(Object* target, float seconds, std::function<Step()> begin);

  static Tween Number(Object* target, float from, float to, float seconds,
                      std::function<void(float)> set);

  // Out-quad unless set.
  Tween Ease(sb::Ease ease) const;
  Tween Delay(float seconds) const;
  // With Yoyo, there and back are two loops.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;

  // Each takes a lambda or a member function of `owner`, and is dropped when the owner is gone.
  template <class Owner, class Callback>
  Tween OnComplete(Owner* owner, Callback callback) const {
    return On(Event::Complete, Guarded(owner, std::move(callback)));
  }
  // After every loop, the last one too.
  template <class Owner, class Callback>
  Tween OnLoop(Owner* owner, Callback callback) const {
    return On(Event::Loop, Guarded(owner, std::move(callback)));
  }
  // When it is killed before its end, but not when it dies with its target.
  template <class Owner, class Callback>
  Tween OnKill(Owner* owner, Callback callback) const {
    return On(Event::Kill, Guarded(owner, std::move(callback)));
  }

  bool IsActive() const;
  // Leaves the value where it is and skips the completion.
  void Kill() const;
  // Jumps to the end value and completes now.
  void Complete() const;
  void SetPaused(bool paused) const;

  // A waiter resumes when the tween completes or is killed.
  bool await_ready() const { return false; }
  bool await_suspend(Routine::Handle waiter) const;
  void await_resume() const {}

 private:
  enum class Event { Complete, Loop, Kill };
  Tween On(Event event, std::function<void()> callback) const;

  std::shared_ptr<TweenJob> job;
};

}  // namespace sb
