/*
 * Turns a spinner, a click blocker and a dimmer on and off together. StartSpinning may start a
 * timer that checks once a second whether the icon is still active and, when the time is up, runs
 * the caller's callback and then StopSpinning. isSpinning tells OnCreated that a start came before
 * it and must be kept.
 */
#include "menu/scene/blocking_overlay.h"

#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

constexpr std::string_view kAutoStop = "AutoStopSpinner";

void Show(Node* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void BlockingOverlay::OnCreated() {
  if (dontDestroy) {
    if (singletonOverlay) return node->Destroy();
    singletonOverlay = this;
    node->MakePersistent();
  }
  // A controller that was created earlier in the same scene may have started it already.
  if (!isSpinning) StopSpinning();
}

void BlockingOverlay::OnStarted() {
  if (!spinningIcon) return;
  const float squareness = GameStaticData::aspectAdjustNorm;
  // At 0 the icon stays as laid out; at 1 it stands 1.5 lower and is 1.15 times as large.
  spinningIcon->SetLocalPosition(spinningIcon->LocalPosition() - Vec2(0, 1.5f * squareness));
  spinningIcon->SetScale(spinningIcon->Scale() * (1 + 0.15f * squareness));
}

void BlockingOverlay::StartSpinning(bool blockScreen, bool showShade, bool autoStopTimer,
                                    std::function<void()> onTimeout) {
  // Replaces the callback of an earlier start, so only the latest caller hears of a time-out.
  timeoutCallback = std::move(onTimeout);
  spinningTween.Kill();
  spinningIcon->SetRotation(0);
  spinningIcon->SetActive(true);
  spinningTween = spinningIcon->RotateBy(-360, spinDuration)
                      .Ease(Ease::Linear)
                      .Loops(kForever, LoopType::Incremental);
  Show(blockingCollider, blockScreen);
  Show(shade, showShade);
  isSpinning = true;
  if (autoStopTimer) Start(kAutoStop, AutoStopSpinner());
}

void BlockingOverlay::StopSpinning() {
  if (spinningIcon) spinningIcon->KillTweens();
  for (Node* part : {spinningIcon, blockingCollider, shade}) Show(part, false);
  isSpinning = false;
  Stop(kAutoStop);
}

Routine BlockingOverlay::AutoStopSpinner() {
  for (int count = 0; count < autoStopSeconds; ++count) {
    co_await Seconds(1);
    if (!spinningIcon->IsActive()) co_return;
  }
  Log::Info("AutoStopSpinner by timeout");
  // Taken out of the field first, so that it cannot run a second time.
  if (const auto callback = std::exchange(timeoutCallback, {})) {
    RunProtected("the spinner's time-out action", callback);
  }
  StopSpinning();
}

}  // namespace sb
