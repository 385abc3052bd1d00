#include "menu/tutorial/tutorial_pointer.h"

#include "engine/draw/effect.h"

namespace sb {
namespace {

constexpr float kTilt = 40;
constexpr float kRestingGlow = 0.5f;
constexpr int kTapsWhileHeld = 2;

}  // namespace

void TutorialPointer::StartPointer(TutorialPointerActions pointerAction, Vec2 startPos, Vec2 endPos,
                                   PointerRelativePos pointerOrientation) {
  StopAnim();
  SetActive(true);
  gesture = {pointerAction, startPos, endPos, pointerOrientation};
  loop = Start(Repeat());
}

void TutorialPointer::StopAnim() {
  loop.Stop();
  pointer->KillTweens();
  pointer->SetActive(false);
}

void TutorialPointer::Hold(bool value) {
  if (value == held) return;
  held = value;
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
  for (int tap = 0; tap < kTapsWhileHeld; ++tap) {
    co_await Seconds(waitAfterClick);
    ShowTap();
  }
  co_await Seconds(waitAfterClick);
}

Routine TutorialPointer::ClickAndDrag() {
  co_await Seconds(waitAfterClick / 2);
  pointer->MoveTo(HandPoint(gesture.endPos), moveDuration).Ease(Ease::Linear);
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

void TutorialPointer::ShowTap() { SpawnEffect(clickAnim, gesture.startPos, node); }

}  // namespace sb
