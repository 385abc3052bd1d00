/*
 * Plays through a tutorial stage by obeying its pointer. FinishStage alternates between
 * AwaitPointer, which gets tips out of the way until a gesture is shown, and FollowPointer, which
 * makes that gesture through the Rig. The tutorial's state is read afresh from the BattleManager
 * on the stage each time, so the pupil remembers nothing between gestures.
 */
#include "support/tutorial_pupil.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "engine/scene/stage.h"
#include "menu/tips/varoriz_tip_script.h"
#include "opponents/ai_scripted.h"
#include "opponents/scripted_turns.h"
#include "support/rig.h"

namespace sb {
namespace {

constexpr int kMostGesturesInAStage = 30;
constexpr Vec2 kEmptyCorner{-5.5f, 4.2f};

const BattleTutorial& Tutorial() { return *Stage::Find<BattleManager>("BattleManager")->tutorial; }

bool IsTipShown() {
  const TutorialTipScript* tips[] = {Tutorial().smallTutorialTip, Tutorial().tutorialTip,
                                     Tutorial().varorizTip};
  return std::ranges::any_of(tips, [](auto* tip) { return tip && tip->waitingForClickFlag; });
}

// The script's present step is the player's, and plays a card onto the field.
bool PlaysWithoutTarget() {
  const auto& battle = *Stage::Find<BattleManager>("BattleManager");
  const TurnScriptedData* turn = Tutorial().CurrentTurnScript();
  const int step = battle.aiScriptedmanager->actionCounter;
  // A counter equal to the number of actions means the script has run out, so there is no step to
  // look up.
  if (!turn || step >= Count(turn->scriptedActions)) return false;
  const ScriptedActionData& move = turn->scriptedActions[step].scriptedActionData.front();
  return move.actionType == ScriptedActionType::PlayCard &&
         move.targetUnitType == ScriptedActionUnit::None;
}

}  // namespace

bool TutorialPupil::IsPointing() {
  const auto* battle = Stage::Find<BattleManager>("BattleManager");
  if (!battle || !battle->tutorial) return false;
  return Tutorial().tutorialPointer && Tutorial().tutorialPointer->activeAnim();
}

bool TutorialPupil::AwaitPointer() {
  // At most 120 waits of 0.5 each, 60 in all, plus the time spent on tips.
  for (int waited = 0; waited < 120; ++waited) {
    if (rig.RunUntil(IsPointing, 0.5)) return true;
    if (IsTipShown()) ReadTip();
    if (rig.IsOn("LessonBoard/Next")) return false;
  }
  rig.Fail("The tutorial shows nothing to do");
}

void TutorialPupil::ReadTip() {
  // If the hand appears by itself, the tip is left alone. Otherwise onSight runs before the tap,
  // while the tip can still be seen.
  if (rig.RunUntil(IsPointing, 1.5)) return;
  onSight();
  rig.Tap(kEmptyCorner);
}

const TutorialPointer::Gesture& TutorialPupil::Shown() const {
  return Tutorial().tutorialPointer->CurrentGesture();
}

void TutorialPupil::FollowPointer() {
  rig.Run(0.5);
  onSight();
  MakeShownGesture();
}

void TutorialPupil::MakeShownGesture() {
  // A copy, so that dropX can move the drop without touching the pointer's own gesture. Only x
  // changes: with dropX at 2, a drag ending at (0, 1) ends at (2, 1).
  TutorialPointer::Gesture gesture = Shown();
  if (dropX && PlaysWithoutTarget()) gesture.endPos.x = *dropX;
  switch (gesture.action) {
    case TutorialPointerActions::clickInPosition: rig.Tap(gesture.startPos); break;
    case TutorialPointerActions::clickAndHold: rig.Hold(gesture.startPos, 1); break;
    case TutorialPointerActions::clickAndDrag:
      rig.Drag(gesture.startPos, gesture.endPos, 0.5);
      break;
  }
  rig.Step(2);
}

void TutorialPupil::FinishStage() {
  for (int gestures = 0; AwaitPointer(); ++gestures) {
    // Checked once the hand points again, so 30 gestures are allowed and a call for a 31st fails.
    if (gestures == kMostGesturesInAStage) rig.Fail("Following the hand leads nowhere");
    FollowPointer();
  }
}

}  // namespace sb
