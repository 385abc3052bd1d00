// A speech bubble that shows one tip at a time, until its time is up or the player taps.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "menu/tips/tutorial_tip.h"

namespace sb {

class Sprite;
class Text;

class TutorialTipScript : public Component {
 public:
  Text* tipText = nullptr;
  Sprite* bg = nullptr;
  Sprite* leftArrow = nullptr;
  Sprite* rightArrow = nullptr;
  float fadeDuration = 0.3f;
  float minTimeBeforeSkip = 1;
  // For a battle that waits for the tip: told as it starts to fade. May be empty.
  std::function<void()> onTipGone;
  bool waitingForClickFlag = false;
  bool preventSkipTip = false;

  // Each ends when the tip has faded.
  virtual Routine ShowTip(TutorialTip tip);
  virtual Routine ShowTip(SmallTipData smallTipData);

 protected:
  void StopTipAfter(float timeToWait);
  Routine UntilTipEnds();

  double inPlayClickTime = std::numeric_limits<double>::lowest();
  // A tip that a later one has replaced leaves the fading to that one.
  int tipsShown = 0;

 private:
  void OnFrame() override;
  Routine ShowBubble(SmallTipData tip);
};

// Switched off until its first tip. Its arrows reach 0.45 beyond its sides.
TutorialTipScript* BuildTutorialTip(Node* parent, std::string name, Vec2 size = {4.4f, 1.5f});

}  // namespace sb
