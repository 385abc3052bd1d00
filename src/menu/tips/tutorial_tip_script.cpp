#include "menu/tips/tutorial_tip_script.h"

#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/input/collider.h"

namespace sb {
namespace {

constexpr std::string_view kStopTip = "StopTip";
// Below this a fading tip is no longer seen.
constexpr float kSeenAlpha = 0.05f;
// A second click that follows the one that sent a tip away within this is a double click, and
// belongs to the tip even where the tip has faded already.
constexpr double kSecondClickSeconds = 0.5;

float VerticalShift(const TutorialTip& tip) {
  const float squareness = GameStaticData::aspectAdjustNorm;
  if (tip.scaleVertically) return (tip.tipPosition.y > 0 ? 1.7f : -1.7f) * squareness;
  if (!tip.scaleVerticallyAsUnit) return 0;
  const GameContent& content = GameContent::Get();
  const VarsDevice& device =
      Device::Current().IsMobilePlatform() ? content.mobileVariables : content.desktopVariables;
  return squareness * device.unitYOffsetAdjFactor;
}

}  // namespace

Routine TutorialTipScript::ShowTip(TutorialTip tip) {
  GameStaticData::GetStaticSound(ButtonSounds::tutorialTip).Play();
  co_await ShowBubble({.tipText = tip.GetLocalizedText(),
                       .tipPosition = tip.tipPosition + Vec2(0, VerticalShift(tip)),
                       .showLeftArrow = tip.showLeftArrow,
                       .showRightArrow = tip.showRightArrow,
                       .tipDuration = tip.tipDuration});
}

Routine TutorialTipScript::ShowTip(SmallTipData smallTipData) {
  preventSkipTip = smallTipData.preventSkipTip;
  co_await ShowBubble(smallTipData);
}

Routine TutorialTipScript::ShowBubble(SmallTipData tip) {
  const int number = ++tipsShown;
  node->SetWorldPosition(tip.tipPosition);
  SetActive(true);
  tipText->SetText(tip.tipText);
  leftArrow->SetActive(tip.showLeftArrow);
  rightArrow->SetActive(tip.showRightArrow);
  node->KillTweens();
  node->SetAlpha(0);
  node->FadeTo(1, fadeDuration);

  waitingForClickFlag = textShown = true;
  inPlayClickTime = Time::Now();
  StopTipAfter(fadeDuration + tip.tipDuration);
  co_await UntilTipEnds();
  if (!IsActive() || number != tipsShown) co_return;
  if (onTipGone) onTipGone();
  co_await node->FadeTo(0, fadeDuration);
}

void TutorialTipScript::StopTipAfter(float timeToWait) {
  Stop(kStopTip);
  Start(kStopTip, RunOutAfter(timeToWait));
}

// A tip is not read while a popup lies over it, and its time waits for the popup to close.
Routine TutorialTipScript::RunOutAfter(float timeToWait) {
  for (float left = timeToWait; left > 0;) {
    co_await NextFrame();
    if (!IsCoveredByAPopup()) left -= Time::Delta();
  }
  waitingForClickFlag = false;
}

Vec2 TutorialTipScript::WordsPosition() const { return bg->WorldPosition(); }

Routine TutorialTipScript::UntilTipEnds() {
  while (waitingForClickFlag) co_await Seconds(0.1f);
}

bool TutorialTipScript::CanBeTappedAway() const {
  return waitingForClickFlag && textShown && !preventSkipTip &&
         Time::Now() - inPlayClickTime > minTimeBeforeSkip;
}

bool TutorialTipScript::Covers(Vec2 point, const Collider* hit) const {
  return (blocksPresses && waitingForClickFlag) || Covers(bg, point, hit);
}

// A tip that has been tapped away is still seen as it fades, and a quick second tap on it, or a
// double click, must not reach the card that it lies over either.
bool TutorialTipScript::Covers(const Sprite* part, Vec2 point, const Collider* hit) const {
  if (!part || !part->IsActiveInTree()) return false;
  if (!waitingForClickFlag && !IsSeen(part) && !IsJustTappedAway()) return false;
  if (hit && Collider::IsDrawnAbove(hit->node, part)) return false;
  const Transform transform = part->WorldTransform();
  return !transform.IsFlat() && Rect{.size = part->Size()}.Contains(transform.Unapply(point));
}

bool TutorialTipScript::IsSeen(const Node* part) {
  float alpha = 1;
  for (const Node* node = part; node; node = node->Parent()) alpha *= node->Alpha();
  return alpha >= kSeenAlpha;
}

bool TutorialTipScript::IsJustTappedAway() const {
  return tappedAwayAt && Time::Now() - *tappedAwayAt <= kSecondClickSeconds;
}

bool TutorialTipScript::WantsPress(Vec2 point, const Collider* hit) const {
  return Covers(point, hit);
}

void TutorialTipScript::TakeTap() {
  if (!CanBeTappedAway()) return;
  waitingForClickFlag = false;
  tappedAwayAt = Time::Now();
  Stop(kStopTip);
}

// A popup that is open over the tip, such as the battle's settings, has the presses on it and on
// its shade to itself.
bool TutorialTipScript::IsUnderAPopupAt(Vec2 point) const {
  const Collider* hit = Collider::TopmostAt(point);
  return hit && hit->node->WorldOrder().sortingLayer >= SortingLayer::Popup &&
         Collider::IsDrawnAbove(hit->node, node);
}

bool TutorialTipScript::IsCoveredByAPopup() const {
  const Collider* hit = Collider::TopmostAt(WordsPosition());
  return hit && !hit->node->IsInside(node) && IsUnderAPopupAt(WordsPosition());
}

void TutorialTipScript::OnFrame() {
  // A tap elsewhere ends the tip and goes on to what it fell on.
  if (Input::PointerPressed() && !IsUnderAPopupAt(Input::PointerPosition())) TakeTap();
  if (!explains || explains() || !IsActive()) return;
  waitingForClickFlag = false;
  Stop(kStopTip);
  SetActive(false);
}

}  // namespace sb
