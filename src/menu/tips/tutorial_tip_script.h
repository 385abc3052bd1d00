// A speech bubble that shows one tip at a time, until its time is up or the player taps.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/input/receivers.h"
#include "engine/scene/routine.h"
#include "menu/tips/tutorial_tip.h"

namespace sb {

class Node;
class Sprite;
class Text;

// A tap anywhere may close a tip. A tap on the tip itself while it shows, even one too early to
// close it, is the tip's alone: it reaches nothing under the tip, nor any gesture. A tip that
// blocks is everywhere for this.
class TutorialTipScript : public PressCatcher {
 public:
  Text* tipText = nullptr;
  Sprite* bg = nullptr;
  Sprite* leftArrow = nullptr;
  Sprite* rightArrow = nullptr;
  float fadeDuration = 0.3f;
  float minTimeBeforeSkip = 1;
  // For a battle that waits for the tip: told as it starts to fade. May be empty.
  std::function<void()> onTipGone;
  // What the tip explains is still there. Once it answers false the tip goes at once, without
  // fading, and its routine ends. May be empty.
  std::function<bool()> explains;
  bool waitingForClickFlag = false;
  bool preventSkipTip = false;
  bool blocksPresses = false;

  // Each ends when the tip has faded.
  virtual Routine ShowTip(TutorialTip tip);
  virtual Routine ShowTip(SmallTipData smallTipData);

  // A tap would close the tip now.
  bool CanBeTappedAway() const;

 protected:
  void StopTipAfter(float timeToWait);
  Routine RunOutAfter(float timeToWait);
  // Where the words are read.
  virtual Vec2 WordsPosition() const;
  Routine UntilTipEnds();
  // Where the tip is drawn above whatever else a tap would hit, while it waits for a tap, can
  // still be seen, or has just been tapped away.
  virtual bool Covers(Vec2 point, const Collider* hit) const;
  bool Covers(const Sprite* part, Vec2 point, const Collider* hit) const;
  static bool IsSeen(const Node* part);
  bool IsJustTappedAway() const;
  bool IsUnderAPopupAt(Vec2 point) const;
  bool IsCoveredByAPopup() const;
  // The tap ends the tip when it may.
  void TakeTap();

  double inPlayClickTime = std::numeric_limits<double>::lowest();
  // A tap closes a tip only once its words can be read.
  bool textShown = false;
  // A tip that a later one has replaced leaves the fading to that one.
  int tipsShown = 0;
  std::optional<double> tappedAwayAt;

 private:
  bool WantsPress(Vec2 point, const Collider* hit) const override;
  void OnPressCaught() override { TakeTap(); }
  void OnFrame() override;
  Routine ShowBubble(SmallTipData tip);
};

// Switched off until its first tip. Its arrows reach 0.45 beyond its sides.
TutorialTipScript* BuildTutorialTip(Node* parent, std::string name, Vec2 size = {4.4f, 1.5f});

}  // namespace sb
