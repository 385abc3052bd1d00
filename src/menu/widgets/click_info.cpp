/*
 * Drives controls that react to being held: one shows its target at once, one sends a message at
 * each end of the hold, and one waits before it shows a tip.
 */
#include "menu/widgets/click_info.h"

#include "engine/scene/game_time.h"

namespace sb {

void ClickButtonInfo::OnPointerPress() {
  ShowInfo(true);
  PlaySound();
}

void ClickButtonInfo::ShowInfo(bool shown) {
  ShowLight(shown);
  Show(target, shown);
}

void ClickButtonInfo2::OnStarted() {
  ClickWidget::OnStarted();
  ShowLight(false);
}

void ClickButtonInfo2::CheckBinding() const {
  RequireHandler(clickedMessage);
  RequireHandler(releasedMessage);
}

void ClickButtonInfo2::Engage() {
  ShowLight(true);
  Call(clickedMessage);
}

void ClickButtonInfo2::OnPointerPress() {
  Engage();
  PlaySound();
}

void ClickButtonInfo2::OnPointerRelease() {
  ShowLight(false);
  Call(releasedMessage);
}

void ClickToolTip::OnPointerPress() {
  inPlayClickTime = Time::Now();
  mouseDownLock = true;
}

// A release before the delay has passed drops the lock, so the tip never appears.
void ClickToolTip::OnPointerRelease() {
  mouseDownLock = false;
  ShowTip(false);
}

void ClickToolTip::OnFrame() {
  // With a delay of 0.2, a press at 10.0 shows the tip on the first frame after 10.2. Clearing the
  // lock then makes this happen once per press.
  if (!mouseDownLock || Time::Now() - inPlayClickTime <= delayBeforeDisplay) return;
  mouseDownLock = false;
  ShowTip(true);
}

void ClickToolTip::ShowTip(bool shown) {
  ShowLight(shown);
  // A mouse that only passes over must not make a sound.
  if (!target || target->IsActive() == shown) return;
  target->SetActive(shown);
  PlaySound();
}

}  // namespace sb
