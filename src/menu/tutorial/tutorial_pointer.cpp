/*
 * Shows the player a gesture with a hand that repeats it until stopped. StartPointer stores the
 * gesture and starts Repeat, whose rounds each rest at the start, press with a tap effect and then
 * play out the action. Hold hides the hand and keeps the loop waiting. ShapeAt and TapReach
 * measure the room that the hand and its tap take, and move nothing.
 */
#include "menu/tutorial/tutorial_pointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/effect.h"
#include "engine/draw/effects/effect_library.h"
#include "engine/draw/sprite.h"
#include "engine/scene/transform.h"

namespace sb {
namespace {

constexpr float kTilt = 40;
constexpr float kRestingGlow = 0.5f;
constexpr int kTapsWhileHeld = 2;

// The outline of the hand's picture, in a frame of this size about its middle: a finger that
// points up, on top of a palm with its cuff.
constexpr Vec2 kOutlineFrame{1.8f, 2};
// The finger spans y from 0.28 to 0.91 and the palm from -0.91 to 0.28, so the two meet without a
// gap.
constexpr Rect kFinger{{0, 0.595f}, {0.26f, 0.63f}};
constexpr Rect kPalm{{0.17f, -0.315f}, {1.28f, 1.19f}};

}  // namespace

void TutorialPointer::StartPointer(TutorialPointerActions pointerAction, Vec2 startPos, Vec2 endPos,
                                   PointerRelativePos pointerOrientation, float tapScale) {
  StopAnim();
  SetActive(true);
  gesture = {pointerAction, startPos, endPos, pointerOrientation, tapScale};
  loop = Start(Repeat());
}

void TutorialPointer::StopAnim() {
  loop.Stop();
  // The drag's movement is a tween of its own and would carry the hand on after the loop has
  // stopped.
  pointer->KillTweens();
  pointer->SetActive(false);
}

void TutorialPointer::Hold(bool value) {
  if (value == held) return;
  held = value;
  // A release needs no more than the flag, as Repeat looks at it each frame while it waits. A hold
  // restarts the loop, so that the gesture later begins from its start and not from the middle.
  if (!held || !loop.IsRunning()) return;
  loop.Stop();
  pointer->KillTweens();
  pointer->SetActive(false);
  loop = Start(Repeat());
}

Routine TutorialPointer::Repeat() {
  for (;;) {
    while (held) co_await NextFrame();
    ShowStartingPointer();
    co_await Seconds(waitBeforeClick);
    ShowClickedPointer();
    switch (gesture.action) {
      case TutorialPointerActions::clickInPosition: co_await ClickInPosition(); break;
      case TutorialPointerActions::clickAndHold: co_await ClickAndHold(); break;
      case TutorialPointerActions::clickAndDrag: co_await ClickAndDrag(); break;
    }
  }
}

Routine TutorialPointer::ClickInPosition() { co_await Seconds(waitAfterClick); }

Routine TutorialPointer::ClickAndHold() {
  // With the tap of the press itself, the player sees three.
  for (int tap = 0; tap < kTapsWhileHeld; ++tap) {
    co_await Seconds(waitAfterClick);
    ShowTap();
  }
  co_await Seconds(waitAfterClick);
}

Routine TutorialPointer::ClickAndDrag() {
  co_await Seconds(waitAfterClick / 2);
  pointer->MoveTo(HandPoint(gesture.endPos), moveDuration).Ease(Ease::Linear);
  // The tween is not awaited; the extra tenth lets the hand rest at the end before the next round.
  co_await Seconds(moveDuration + 0.1f);
}

void TutorialPointer::ShowStartingPointer() {
  pointer->SetScale({Mirror(), 1});
  pointer->SetRotation(Mirror() * kTilt);
  pointer->SetWorldPosition(HandPoint(gesture.startPos));
  bgLight->SetAlpha(kRestingGlow);
  pointer->SetActive(true);
}

void TutorialPointer::ShowClickedPointer() {
  pointer->SetScale(Vec2(Mirror(), 1) * clickScaleFactor);
  bgLight->SetAlpha(1);
  ShowTap();
}

// Gives four rectangles, finger and palm at rest and then pressed, for a place and orientation
// that need not be the current ones. Tilt and mirroring must match ShowStartingPointer and
// ShowClickedPointer, or the shape leaves the hand that is drawn.
std::vector<TutorialPointer::Corners> TutorialPointer::ShapeAt(
    Vec2 point, PointerRelativePos orientation) const {
  const float mirror = MirrorOf(orientation);
  const float angle = mirror * kTilt * std::numbers::pi_v<float> / 180;
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const Transform parent = pointer->Parent()->WorldTransform();
  const Vec2 scale = glove->Size() / kOutlineFrame;
  std::vector<Corners> shape;
  for (const float pressing : {1.0f, clickScaleFactor}) {
    // Mirroring flips the x axis as well as the tilt: at -1 the axes are (-0.77, 0.64) and (0.64,
    // 0.77), so the finger leans right.
    const Vec2 handScale = Vec2(mirror, 1) * pressing;
    const Transform hand =
        parent * Transform{heading * handScale.x, Vec2(-heading.y, heading.x) * handScale.y,
                           parent.Unapply(HandPoint(point, orientation))};
    const Transform picture = hand * glove->LocalTransform();
    for (const Rect& part : {kFinger, kPalm}) {
      const Vec2 low = part.Min() * scale, high = part.Max() * scale;
      shape.push_back({picture.Apply(low), picture.Apply(Vec2(high.x, low.y)), picture.Apply(high),
                       picture.Apply(Vec2(low.x, high.y))});
    }
  }
  return shape;
}

float TutorialPointer::TapReach() const {
  float reach = 0;
  // Half the broadest particle: a largest size of 0.8 that grows to 1.5, with scale and stretch at
  // 1, reaches 0.6. Each emitter needs at least one grow point. The gesture's tapScale is not
  // counted in.
  for (const Emitter& emitter : FindEffect(clickAnim).emitters) {
    const float grown = std::ranges::max(emitter.grow.points) * emitter.scale;
    reach = std::max(reach,
                     emitter.size.max * grown * std::max(emitter.stretch.x, emitter.stretch.y) / 2);
  }
  return reach;
}

void TutorialPointer::ShowTap() {
  // The tap stays at the gesture's start, also in a drag, and is scaled only if an effect was
  // spawned.
  if (Particles* tap = SpawnEffect(clickAnim, gesture.startPos, node))
    tap->SetScale(Vec2(gesture.tapScale));
}

}  // namespace sb
