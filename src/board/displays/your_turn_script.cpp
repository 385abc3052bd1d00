/*
 * Plays the turn sign: it turns and fades in, sways through its five poses, comes to rest and
 * swings out again. Tweens move the whole node, while Swing walks the poses one neighbour at a
 * time through NextState and shows them with UpdateImage. Both share `currentSignStatus` and
 * `movingBack`, so one swing goes on from where the last one stopped.
 */
#include "board/displays/your_turn_script.h"

#include "base/log.h"
#include "battle/battle_manager.h"
#include "cards/art/battle_sounds.h"
#include "engine/draw/sprite.h"

namespace sb {

using enum YourTurnScript::SignStatus;

Routine YourTurnScript::DisplaySign() {
  SwingIn();
  co_await Seconds(timeToMoveStep);
  // From fullback the sign passes central going forward, then back, then forward again, which
  // makes three. The small swing after it goes to front, central, back and central, which makes
  // two.
  co_await Swing(central, true, 3, signSwaytime);
  co_await Swing(central, false, 2, 2 * signSwaytime);
  co_await Seconds(1.5f * timeToMoveStep);
  SwingOut();
  // Waits for only a third of the 1.5 steps that SwingOut takes, so this routine ends while the
  // sign is still fading. HideSign switches it off later.
  co_await Seconds(0.5f * timeToMoveStep);
}

void YourTurnScript::SwingIn() {
  currentSignStatus = fullback;
  movingBack = false;
  UpdateImage();
  SetActive(true);
  // Tweens left from an earlier SwingOut would go on turning and fading the sign.
  node->KillTweens();
  node->SetRotation(240);
  node->SetAlpha(0);
  node->FadeTo(1, 2 * timeToMoveStep).Ease(Ease::OutCubic);
  node->RotateTo(0, 3 * timeToMoveStep).Ease(Ease::OutBack);
  manager->PlaySound(BattleSounds::StartTurn);
}

void YourTurnScript::SwingOut() {
  const float seconds = 1.5f * timeToMoveStep;
  manager->PlaySound(BattleSounds::YourTurnMoving);
  node->RotateTo(120, seconds).Ease(Ease::InCubic);
  node->FadeTo(0, seconds).Ease(Ease::InQuint).OnComplete(this, &YourTurnScript::HideSign);
  // Sends the sign from central straight to back and fullback. Moving forward, it would first go
  // round by fullfront.
  movingBack = true;
  Start(Swing(fullback, true, 1, 1.5f * signSwaytime));
}

Routine YourTurnScript::Swing(SignStatus finalSignStatus, bool fullSwing, int numPasses,
                              float stepTime) {
  const auto isEnd = [](SignStatus status) { return status == fullback || status == fullfront; };
  if (!fullSwing && isEnd(finalSignStatus)) {
    Log::Error("Wrong finalSignStatus attempt {}", finalSignStatus);
    co_return;
  }
  int passes = 0;
  while (currentSignStatus != finalSignStatus || passes < numPasses) {
    // The extra half step holds the sign longer at either end of its sway.
    if (isEnd(currentSignStatus)) co_await Seconds(stepTime / 2);
    NextState(fullSwing);
    // A pass counts only on arrival, so a swing that starts at its final pose must leave and
    // return when a pass is asked for.
    const bool arrived = currentSignStatus == finalSignStatus && ++passes >= numPasses;
    co_await Seconds(arrived ? stepTime : stepTime / 2);
    UpdateImage();
  }
}

void YourTurnScript::NextState(bool fullSwing) {
  // The comparisons rely on the order of SignStatus. Turning round at the limits keeps the result
  // within the five poses: in a small swing, front (3) turns back to central (2).
  if (currentSignStatus <= (fullSwing ? fullback : back)) movingBack = false;
  if (currentSignStatus >= (fullSwing ? fullfront : front)) movingBack = true;
  currentSignStatus =
      static_cast<SignStatus>(static_cast<int>(currentSignStatus) + (movingBack ? -1 : 1));
}

void YourTurnScript::UpdateImage() {
  const Pose& pose = poses[static_cast<int>(currentSignStatus)];
  signImage->SetPicture(pose.picture);
  words->SetLocalPosition(pose.wordsPlace);
  words->SetScale(pose.wordsScale);
}

}  // namespace sb
