/*
 * Runs small ornaments on tweens that loop or end by themselves, plus a keyboard player for
 * particle effects. Loops begun in OnEnabled are killed in OnDisabled, so switching a node on
 * again does not stack a second loop on the first.
 */
#include "board/small_effects.h"

#include "engine/draw/effect.h"
#include "engine/input/input.h"

namespace sb {
namespace {

constexpr float kSecondsPerCircle = 12;
constexpr float kSecondsPerWingStroke = 0.45f;
constexpr Vec2 kWingsRaised{0.7f, 1};
constexpr std::array kPlaybackKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};

}  // namespace

void MoveAnimator::OnStarted() {
  if (moveEase) {
    movingObject->MoveLocalTo({0, 0}, timeToMove)
        .Ease(*moveEase)
        .OnComplete(this, &MoveAnimator::CompleteMove);
  } else {
    // Takes as long as the eased move, so both ways reach CompleteMove after timeToMove.
    After(timeToMove, [this] { CompleteMove(); });
  }
}

void MoveAnimator::CompleteMove() {
  if (spawnOnEnd) spawnOnEnd->SetActive(true);
  movingObject->SetActive(false);
}

void FadeableElement::SetElementAlpha(float targetAlpha, float fadeTime) {
  for (Node* sprite : spriteElements) sprite->FadeTo(targetAlpha, fadeTime);
  for (Node* text : textElements) text->FadeTo(targetAlpha, fadeTime);
}

void FlickeringSprite::OnEnabled() {
  targetSprite->SetAlpha(0);
  loopingTween =
      targetSprite->FadeTo(1, loopDuration).Ease(Ease::InOutCubic).Loops(kForever, LoopType::Yoyo);
}

void SwipeMove::OnStarted() {
  node->SetRotation(startRot);
  node->RotateTo(targetRot, lifeTime).Ease(Ease::Linear).Loops(kForever, LoopType::Yoyo);
}

void DragonAnimator::OnEnabled() {
  mainAnimation->RotateBy(360, kSecondsPerCircle).Ease(Ease::Linear).Loops(kForever);
  // A kill can leave the wings half raised, and the yoyo would then swing from that size; the
  // circle is relative and needs no reset.
  subAnimation->SetScale(1);
  subAnimation->ScaleTo(kWingsRaised, kSecondsPerWingStroke)
      .Ease(Ease::InOutSine)
      .Loops(kForever, LoopType::Yoyo);
}

void DragonAnimator::OnDisabled() {
  mainAnimation->KillTweens();
  subAnimation->KillTweens();
}

void ParticlesPlayback::OnFrame() {
  for (int i = 0; i < Count(particles); ++i) {
    // An empty place ignores its key. Pressing the key of the current effect stops it and plays it
    // again.
    if (!particles[i] || !Input::KeyPressed(kPlaybackKeys[i])) continue;
    if (currentGO) currentGO->StopEmitting();
    currentGO = particles[i];
    currentGO->Play();
  }
}

}  // namespace sb
