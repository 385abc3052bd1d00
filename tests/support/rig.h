// A player without a window. It steps frames on a virtual clock, acts through the real input queue
// and reads the screen. What it cannot do it reports by throwing RigError, which fails a test.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/input/input.h"
#include "support/target.h"

namespace sb {

struct RigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Rig {
 public:
  virtual ~Rig() = default;

  VirtualClock clock;
  float frameSeconds = 1 / 60.0f;
  // A finger leaves the screen after each release; a mouse stays where it is.
  bool usesFinger = false;
  // How long an action waits for its target to be hittable and at rest.
  float patienceSeconds = 10;

  // Time.

  void Step(int frames = 1);
  void Run(double seconds);
  // Whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                 double timeoutSeconds = 30);
  // Until the target's node is switched on, or its label visible.
  void WaitFor(const Target& target, double timeoutSeconds = 30);
  void WaitForText(std::string_view fragment, double timeoutSeconds = 30);
  void WaitForScene(std::string_view name, double timeoutSeconds = 60);
  // The window is minimised for that long, so the clock moves and no frame runs.
  void Minimise(TimeSpan span);

  // The pointer and the keys. A target that a list has scrolled away is fetched with the wheel.

  void Tap(const Target& target);
  void Hold(const Target& target, double seconds);
  void Drag(const Target& from, const Target& to, double seconds = 0.25);
  void Hover(const Target& target);
  void Press(const Target& target);
  // In a straight line. The destination need not be hittable.
  void MoveTo(const Target& target, double seconds = 0.25);
  void Release();
  // Negative notches lead down a list.
  void Wheel(const Target& target, float notches);
  // Into the field that is being edited.
  void Type(std::string text);
  void PressKey(Key key);

  // The screen.

  std::vector<std::string> Texts() const;
  bool Shows(std::string_view fragment) const;
  bool IsOn(const Target& target) const { return !target.Nodes().empty(); }
  bool CanTap(const Target& target) const { return target.HittablePoint().has_value(); }
  // The first switched-on node that the target names, and a component on it.
  Node* Find(const Target& target) const;
  template <class T>
  T* Find(const Target& target) const {
    T* component = Find(target)->Get<T>();
    if (!component) Fail(target.Describe() + " has no such component");
    return component;
  }
  std::string Tree() const;
  void Shot(const std::filesystem::path& file) const;
  // As with a real window, the scene is scaled to fit and the next one is laid out for it.
  void SetWindowSize(int width, int height);

  // Throws RigError, adding what the screen shows.
  [[noreturn]] void Fail(std::string_view problem) const;

 protected:
  virtual void RunFrame(float seconds) = 0;
  virtual std::string Circumstances() const;

 private:
  Vec2 Reach(const Target& target);
  void ScrollTowards(const Target& target);
  void PointAt(Vec2 worldPoint);
  void DeliverInput();
};

}  // namespace sb
