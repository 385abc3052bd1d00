// Somebody who knows nothing of the game, and only does what the tutorial's hand shows.
#pragma once

#include <functional>

#include "menu/tutorial/tutorial_pointer.h"

namespace sb {

class Rig;

class TutorialPupil {
 public:
  explicit TutorialPupil(Rig& rig) : rig(rig) {}

  // Told of each tip that is read, and of each gesture before it is made.
  std::function<void()> onSight = [] {};

  // Reads the tips until the hand shows something. False when the lesson board comes instead.
  bool AwaitPointer();
  const TutorialPointer::Gesture& Shown() const;
  void FollowPointer();
  // Until the lesson board offers its buttons.
  void FinishStage();

 private:
  void ReadTip();

  Rig& rig;
};

}  // namespace sb
