/*
 * Plays the game with pointer and keys, on a clock that it moves itself. A gesture puts its input
 * in the queue and then steps frames until the queue is empty. Press and Hover first go through
 * Reach, which waits for the target to be open to a hit and at rest. Waits also step frames and
 * count their timeouts in game time, and what cannot be done ends in Fail, which throws with the
 * scene, the time and the texts on the screen.
 */
#include "support/rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/ui/scroll_view.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

constexpr float kRestingSpeed = 1;  // World units a second.

}  // namespace

void Rig::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock goes first, so that the frame already sees the new time.
    clock.Advance(frameSeconds);
    RunFrame(frameSeconds);
  }
}

// Rounds to whole frames: with frames of 0.02 s, one second is 50 of them, and 0 runs none.
void Rig::Run(double seconds) { Step(RoundToInt(seconds / frameSeconds)); }

bool Rig::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  // The condition is checked before the time, so one that comes true in the very last frame still
  // counts, and a timeout of 0 checks once. It is called once before each frame, which Reach
  // relies on.
  for (double waited = 0; !condition(); waited += frameSeconds) {
    if (waited >= timeoutSeconds) return false;
    Step();
  }
  return true;
}

void Rig::WaitUntil(std::string_view what, const std::function<bool()>& condition,
                    double timeoutSeconds) {
  if (RunUntil(condition, timeoutSeconds)) return;
  Fail(fmt::format("Waited {} s in vain for {}", timeoutSeconds, what));
}

void Rig::WaitFor(const Target& target, double timeoutSeconds) {
  const auto isOn = [&] { return IsOn(target); };
  WaitUntil(target.Describe(), isOn, timeoutSeconds);
}

void Rig::WaitForText(std::string_view fragment, double timeoutSeconds) {
  const auto isShown = [&] { return Shows(fragment); };
  WaitUntil(fmt::format("the text \"{}\"", fragment), isShown, timeoutSeconds);
}

void Rig::WaitForScene(std::string_view name, double timeoutSeconds) {
  const auto isLoaded = [&] { return Stage::SceneName() == name; };
  WaitUntil(fmt::format("the scene {}", name), isLoaded, timeoutSeconds);
}

void Rig::Minimise(TimeSpan span) {
  Stage& stage = Stage::Current();
  stage.SetFocused(false);
  stage.SetPaused(true);
  // No frame runs while the clock jumps, so the game finds the whole span gone at once in the
  // frame after it has its focus back.
  clock.Advance(span);
  stage.SetFocused(true);
  stage.SetPaused(false);
  Step();
}

// Zero seconds add no frames of their own, but Press and Release each step until their input is
// delivered, so the game still sees the pointer go down before it comes up.
void Rig::Tap(const Target& target) { Hold(target, 0); }

void Rig::Hold(const Target& target, double seconds) {
  Press(target);
  Run(seconds);
  Release();
}

void Rig::Drag(const Target& from, const Target& to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Rig::Hover(const Target& target) {
  PointAt(Reach(target));
  DeliverInput();
}

void Rig::Press(const Target& target) {
  PointAt(Reach(target));
  InputQueue::Current().PressPointer();
  DeliverInput();
}

void Rig::MoveTo(const Target& target, double seconds) {
  const Vec2 start = Input::PointerPosition();
  // At least one frame, so that a move of 0 seconds still arrives.
  const int frames = std::max(1, RoundToInt(seconds / frameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // The target is looked up again in each frame, so a moving one is followed. The last fraction
    // is 1, which ends exactly on it: from 0 to 10 in four frames goes through 2.5, 5 and 7.5.
    // Only its place is asked for, so it may lie covered by what is being dragged.
    const std::optional<Vec2> end = target.Place();
    if (!end) Fail("Cannot move to " + target.Describe() + ": it is not on the screen");
    PointAt(Lerp(start, *end, static_cast<float>(frame) / frames));
    DeliverInput();
  }
}

void Rig::Release() {
  InputQueue::Current().ReleasePointer();
  // A finger that lifts is no longer anywhere, while a mouse stays and goes on hovering.
  if (usesFinger) InputQueue::Current().WithdrawPointer();
  DeliverInput();
}

void Rig::Wheel(const Target& target, float notches) {
  MoveTo(target, 0);
  InputQueue::Current().TurnWheel(notches);
  DeliverInput();
}

void Rig::Type(std::string text) {
  InputQueue::Current().TypeText(std::move(text));
  DeliverInput();
}

void Rig::PressKey(Key key) {
  InputQueue::Current().PressKey(key);
  DeliverInput();
}

std::vector<std::string> Rig::Texts() const {
  std::vector<std::string> texts;
  for (const Text* text : VisibleTexts()) texts.push_back(WithoutMarkup(*text));
  return texts;
}

bool Rig::Shows(std::string_view fragment) const {
  return std::ranges::any_of(
      Texts(), [&](const std::string& text) { return text.find(fragment) != text.npos; });
}

Node* Rig::Find(const Target& target) const {
  const std::vector<Node*> nodes = target.Nodes();
  // Fail throws, so front() is never called on an empty list. Of several matches, the first is
  // taken.
  if (nodes.empty()) Fail(target.Describe() + " is not on the screen");
  return nodes.front();
}

std::string Rig::Tree() const { return DescribeTree(Stage::Current().World()); }

void Rig::Shot(const std::filesystem::path& file) const {
  if (!Screen::Capture(file)) throw RigError("Cannot write the picture " + file.native());
}

void Rig::SetWindowSize(int width, int height) { Screen::SetWindowSize(width, height); }

void Rig::Fail(std::string_view problem) const {
  throw RigError(
      fmt::format("{}\n  {}\n  texts: {}", problem, Circumstances(), fmt::join(Texts(), " | ")));
}

std::string Rig::Circumstances() const {
  return fmt::format("scene \"{}\" at {:.2f} s", Stage::SceneName(), Time::Now());
}

Vec2 Rig::Reach(const Target& target) {
  std::optional<Vec2> point;
  const auto isHittableAndAtRest = [&] {
    // Keeps the point of the frame before to compare with. The first check has none, so at least
    // one frame passes. A frame in which the target cannot be hit empties the point, and the
    // comparison starts again. With frames of 0.02 s, the point may have moved by up to 0.02
    // units.
    const std::optional<Vec2> before = std::exchange(point, target.HittablePoint());
    if (!point) ScrollTowards(target);
    return point && before && glm::distance(*point, *before) <= kRestingSpeed * frameSeconds;
  };
  if (!RunUntil(isHittableAndAtRest, patienceSeconds)) {
    Fail("Cannot reach " + target.Describe() + ": " + target.WhyNotHittable());
  }
  return *point;
}

// Turns the wheel by one small notch towards a target outside its list's window; Reach calls it
// again each frame until the target can be hit. Nothing happens when the target does not exist or
// is in no list.
void Rig::ScrollTowards(const Target& target) {
  const std::vector<Node*> nodes = target.Nodes();
  auto* list = nodes.empty() ? nullptr : nodes.front()->GetInParents<ScrollView>();
  if (!list) return;
  const Vec2 place = list->node->WorldTransform().Unapply(nodes.front()->WorldPosition());
  const Rect window{{0, 0}, list->Size()};
  // Already within the window, so something else keeps it from being hit and scrolling would not
  // help.
  if (window.Contains(place)) return;
  // Below the window or to its right counts as ahead and turns the wheel by -0.2; above or to the
  // left turns it by 0.2. The pointer is put on the list first, so that the wheel turns there.
  const bool liesAhead = place.y <= window.Min().y || place.x >= window.Max().x;
  PointAt(list->node->WorldPosition());
  InputQueue::Current().TurnWheel(liesAhead ? -0.2f : 0.2f);
}

void Rig::PointAt(Vec2 worldPoint) {
  InputQueue::Current().MovePointer(Screen::WorldToWindow(worldPoint));
}

// Input may need more than one frame, so this steps until none is left. With an empty queue it
// runs no frame.
void Rig::DeliverInput() {
  while (!InputQueue::Current().IsEmpty()) Step();
}

}  // namespace sb
