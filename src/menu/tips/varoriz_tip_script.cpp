#include "menu/tips/varoriz_tip_script.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"

namespace sb {

Routine VarorizTipScript::ShowTip(TutorialTip tip) {
  co_await Speak(tip.GetLocalizedText(), tip.tipDuration, tip.tipSound, false);
}

Routine VarorizTipScript::ShowTip(SmallTipData smallTipData) {
  co_await Speak(smallTipData.tipText, smallTipData.tipDuration, {}, true);
}

Routine VarorizTipScript::Speak(std::string text, float duration, SoundAsset voice,
                                bool reportsEnd) {
  const int number = ++tipsShown;
  SetTipPosition();
  SetupTipObject();
  waitingForClickFlag = true;
  textShown = false;
  inPlayClickTime = Time::Now();
  // Its time runs from when it speaks. The clock starts now, with the pause before the words, so
  // that the clock of a tip before it cannot end this one before it has spoken.
  StopTipAfter(textDelay + fadeDuration + duration);
  co_await Seconds(textDelay);
  if (!IsActive()) co_return;

  DisplayTipText(text);
  voice.Play();
  co_await UntilTipEnds();
  if (!IsActive() || number != tipsShown) co_return;
  if (reportsEnd && onTipGone) onTipGone();
  HideTipText();
  co_await HideMascot();
}

Routine VarorizTipScript::ShowTipSequence(std::vector<TutorialTip> tips) {
  if (tips.empty()) co_return;
  SetTipPosition();
  SetupTipObject();
  for (const TutorialTip& tip : tips) {
    const std::string text = tip.GetLocalizedText();
    waitingForClickFlag = true;
    textShown = false;
    StopTipAfter(fadeDuration + tip.tipDuration);
    co_await Seconds(textDelay);
    if (!IsActive()) co_return;
    // Each tip of the guide is read before a tap can send it on, so that neither a quick second
    // tap nor one in the pause between two tips passes over a tip unread.
    DisplayTipText(text);
    inPlayClickTime = Time::Now();
    tip.tipSound.Play();
    co_await UntilTipEnds();
    if (!IsActive()) co_return;
    co_await HideTipText();
  }
  if (!IsActive()) co_return;
  co_await HideMascot();
}

void VarorizTipScript::SetTipPosition() {
  node->SetWorldPosition({0, -1.7f * GameStaticData::aspectAdjustNorm});
  SetActive(true);
  PlaceSpeech(std::exchange(nextSpeechArea, std::nullopt));
}

namespace {

// The tail keeps this far from a corner of the speech, and its base lies this far inside the edge.
constexpr float kTailFromCorner = 0.45f;
constexpr float kTailInside = 0.18f;

}  // namespace

void VarorizTipScript::PlaceSpeech(std::optional<Rect> area) {
  Sprite* tail = speechTail;
  if (!area) {
    if (!usualSpeech) return;
    textBg->SetLocalPosition(usualSpeech->at);
    textBg->SetSize(usualSpeech->size + speechOverhang);
    tipText->SetBox(usualSpeech->size - speechMargin);
    tail->SetLocalPosition(usualSpeech->tailAt);
    tail->SetRotation(0);
    tail->SetScale({-1, 1});
    usualSpeech.reset();
    return;
  }
  if (!usualSpeech)
    usualSpeech = {textBg->LocalPosition(), textBg->Size() - speechOverhang, tail->LocalPosition()};
  const Rect speech{node->WorldTransform().Unapply(area->centre), area->size};
  textBg->SetLocalPosition(speech.centre);
  textBg->SetSize(speech.size + speechOverhang);
  tipText->SetBox(speech.size - speechMargin);

  // The tail leaves the edge that faces the mascot's head, and points at it.
  const Vec2 head = bg->LocalPosition() + bg->Size() * Vec2(0.25f, 0.18f);
  const Vec2 away = head - speech.centre;
  const Vec2 half = speech.size / 2.0f;
  const Vec2 beyond = glm::max(glm::abs(away) - half, Vec2(0));
  const Vec2 room = glm::max(half - Vec2(kTailFromCorner), Vec2(0));
  Vec2 base = glm::clamp(away, -room, room);
  if (beyond.x >= beyond.y) {
    base.x = away.x < 0 ? -half.x : half.x;
  } else {
    base.y = away.y < 0 ? -half.y : half.y;
  }
  const Vec2 towards = glm::normalize(away - base);
  tail->SetLocalPosition(base + towards * kTailInside);
  tail->SetScale({1, 1});
  tail->SetRotation(std::atan2(towards.y, towards.x) * 180 / std::numbers::pi_v<float>);
}

void VarorizTipScript::SetupTipObject() {
  for (Sprite* part : {bg, bgLight, textBg}) {
    part->KillTweens();
    part->SetAlpha(0);
  }
  for (Sprite* part : {bg, bgLight}) part->FadeTo(1, fadeDuration);
}

bool VarorizTipScript::Covers(Vec2 point, const Collider* hit) const {
  return TutorialTipScript::Covers(point, hit) || TutorialTipScript::Covers(textBg, point, hit);
}

Vec2 VarorizTipScript::WordsPosition() const { return textBg->WorldPosition(); }

void VarorizTipScript::DisplayTipText(std::string tipLocalizedText) {
  textShown = true;
  tipText->SetText(std::move(tipLocalizedText));
  textBg->FadeTo(1, fadeDuration);
}

Tween VarorizTipScript::HideTipText() { return textBg->FadeTo(0, fadeDuration); }

Tween VarorizTipScript::HideMascot() {
  bgLight->FadeTo(0, fadeDuration);
  return bg->FadeTo(0, fadeDuration);
}

}  // namespace sb
