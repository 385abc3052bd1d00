/*
 * Small coroutines and callbacks write to a trace or a counter while the stage is stepped by hand,
 * and the tests check what has happened after an exact number of frames. A step is a sixtieth of a
 * second, so the durations translate into frame counts: 30 steps are half a second. The routine
 * tests look at waiting, stopping and repeating, the tween tests at values on the way and at the
 * end.
 */
#include "engine/scene/stepped_stage.h"

namespace sb {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// The name is taken by value because the coroutine goes on after the caller's argument is gone;
// the trace behind the pointer must outlive the routine.
Routine Nap(Trace* trace, std::string name, float seconds) {
  trace->push_back(name + " begins");
  co_await Seconds(seconds);
  trace->push_back(name + " ends");
}

// This waits for whatever it is given, be it a routine, the handle of a running one or a tween,
// and records that the wait is over.
template <class Awaited>
Routine WaitFor(Trace* trace, Awaited awaited) {
  co_await std::move(awaited);
  trace->push_back("waiter goes on");
}

using Routines = SteppedStage;
using Tweens = SteppedStage;

TEST_F(Routines, RunToTheFirstWaitAtOnceAndFollowTheTimeScaleWhileSwitchedOff) {
  Node* node = NewNode();
  node->SetActive(false);
  Time::SetScale(2);
  node->Start(WaitFor(&trace, Nap(&trace, "nap", 0.2f)));
  // At scale 2 a step adds a thirtieth of a second, so five give 0.167 of the 0.2 seconds and the
  // sixth completes them.
  Step(5);
  EXPECT_THAT(TakeTrace(), ElementsAre("nap begins"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("nap ends", "waiter goes on"));
}

TEST_F(Routines, StoppingANameStopsAllOfItWithTheirPartsAndFreesTheirWaiters) {
  Node* node = NewNode();
  const RoutineHandle own = node->Start(Nap(&trace, "own", 0.1f));
  // This one waits for a routine that is not its part: stopping the waiter must leave that routine
  // running to its end.
  node->Start("doomed", WaitFor(&trace, own));
  const RoutineHandle whole = node->Start("doomed", WaitFor(&trace, Nap(&trace, "part", 0.1f)));
  node->Start(WaitFor(&trace, whole));
  TakeTrace();
  node->Stop("doomed");
  EXPECT_FALSE(node->IsRunning("doomed"));
  Step(10);
  // The one waiter that goes on is the unnamed routine, freed by the stop. The part never ends,
  // and the stopped waiter stays silent when its wait would be over.
  EXPECT_THAT(trace, ElementsAre("waiter goes on", "own ends"));
}

TEST_F(Routines, ARepeatingTimerDoesNotDriftAndMayStopItself) {
  Node* node = NewNode();
  int ticks = 0;
  // The interval is one and a half frames. Sixty frames are one second and hold 40 ticks; a timer
  // that counted anew from each late tick would fire every second frame and reach 30.
  node->Every("tick", 0.025f, 0.025f, [&] {
    if (++ticks == 50) node->Stop("tick");
  });
  Step(60);
  EXPECT_EQ(ticks, 40);
  Step(60);
  EXPECT_EQ(ticks, 50);
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndTheNewestWins) {
  Node* node = NewNode();
  node->MoveLocalTo({-50, 0}, 9);
  node->MoveLocalYTo(9, 1).Ease(Ease::Linear).Delay(0.5f);
  node->FadeTo(0, 1).Ease(Ease::Linear).Delay(0.5f);
  // The alpha is changed after the tween is made. Read after the delay, the start is 0.5, and half
  // of the way to 0 gives 0.25.
  node->SetAlpha(0.5f);
  Step(60);
  EXPECT_NEAR(node->Alpha(), 0.25f, 1e-4);
  // The newer tween has y to itself although the older one is still running: half of the way from
  // 0 to 9 is 4.5.
  EXPECT_NEAR(node->LocalPosition().y, 4.5f, 1e-3);
}

TEST_F(Tweens, CompletionIsNeverImmediateAndAKillSkipsIt) {
  Node* node = NewNode();
  // Even a tween of no duration waits for a step before it reports, which the empty trace below
  // confirms.
  node->ScaleTo(3, 0).OnComplete(node, [&] { trace.push_back("instant"); });
  const Tween fade =
      node->FadeTo(0, 1).OnComplete(node, [&] { trace.push_back("faded"); }).OnKill(node, [&] {
        trace.push_back("killed");
      });
  node->Start(WaitFor(&trace, fade));
  EXPECT_TRUE(trace.empty());
  Step(30);
  fade.Kill();
  Step(60);
  // The alpha stays where the kill left it. Without an ease being set, half the time has covered
  // three quarters of the way from 1 to 0.
  EXPECT_NEAR(node->Alpha(), 0.25f, 1e-4);
  EXPECT_THAT(trace, ElementsAre("instant", "killed", "waiter goes on"));
}

TEST_F(Tweens, EndWhereTheirKindSays) {
  struct Case {
    std::function<Tween(Node*)> make;
    float rotationAtHalfSecond, rotationAtEnd;
  };
  // RotateTo takes the short way, so 350 passes -5, while RotateBy makes its full turns. The loops
  // of 0.4 seconds are 0.1 into their second round at half a second, a quarter of 40 degrees: 40 -
  // 10 going back, 10 when restarted, 40 + 10 when adding up.
  const Case cases[] = {
      {[](Node* n) { return n->RotateTo(350, 1); }, -5, 350},
      {[](Node* n) { return n->RotateBy(720, 1); }, 360, 720},
      {[](Node* n) { return n->RotateTo(40, 0.4f).Loops(2, LoopType::Yoyo); }, 30, 0},
      {[](Node* n) { return n->RotateTo(40, 0.4f).Loops(2); }, 10, 40},
      {[](Node* n) { return n->RotateTo(40, 0.4f).Loops(3, LoopType::Incremental); }, 50, 120},
      {[](Node* n) { return n->PunchRotation(20, 1, 1); }, 10, 0},
  };
  for (const Case& test : cases) {
    Node* node = NewNode();
    test.make(node).Ease(Ease::Linear);
    Step(30);
    EXPECT_NEAR(node->Rotation(), test.rotationAtHalfSecond, 0.01f);
    Step(60);
    // The end must be exact, not merely near. One and a half seconds have passed by now, more than
    // the 1.2 of the longest case.
    EXPECT_EQ(node->Rotation(), test.rotationAtEnd);
  }
}

TEST_F(Tweens, ACurvePassesItsPointsAndAShakeComesHome) {
  Node* flyer = NewNode();
  Node* shaken = NewNode();
  flyer->MoveAlong({{2, 2}, {4, 0}}, 1).Ease(Ease::Linear);
  shaken->ShakePosition({1, 1}, 1);
  Step(30);
  EXPECT_LT(glm::distance(flyer->WorldPosition(), Vec2(2, 2)), 0.01f);
  EXPECT_NE(shaken->LocalPosition(), Vec2(0));
  Step(30);
  EXPECT_EQ(flyer->WorldPosition(), Vec2(4, 0));
  EXPECT_EQ(shaken->LocalPosition(), Vec2(0));
}

}  // namespace
}  // namespace sb
