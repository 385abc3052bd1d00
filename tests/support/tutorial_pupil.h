// Somebody who knows nothing of the game, and only does what the tutorial's hand shows.
#pragma once

#include <functional>
#include <optional>

#include "menu/tutorial/tutorial_pointer.h"

namespace sb {

class Rig;

class TutorialPupil {
 public:
  explicit TutorialPupil(Rig& rig) : rig(rig) {}

  // Told of each tip that is read, and of each gesture before it is made.
  std::function<void()> onSight = [] {};
  // Where across the field a card that needs no target is dropped; by default where the hand
  // shows, but a newcomer may put it anywhere.
  std::optional<float> dropX;

  // Whether there is a hand, and it shows something.
  static bool IsPointing();
  // Reads the tips until the hand shows something. False when the lesson board comes instead.
  bool AwaitPointer();
  const TutorialPointer::Gesture& Shown() const;
  // After a moment's look, or at once.
  void FollowPointer();
  void MakeShownGesture();
  // Until the lesson board offers its buttons.
  void FinishStage();

 private:
  void ReadTip();

  Rig& rig;
};

}  // namespace sb
