/*
 * Runs the turn clock through real game time and checks when the turn ends, what the clock shows
 * and what becomes of a half-played card. The fixture waits out the opening and restarts the
 * timer, so every duration in its tests counts from a full turn of 60 seconds. The last test
 * drives the turn sign alone.
 */
#include <gmock/gmock.h>

#include "battle/flow/turn_engine.h"
#include "board/clock_manager.h"
#include "board/displays/your_turn_script.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "support/battle_rig.h"
#include "support/log_capture.h"

namespace sb {
namespace {

// A battle in which the clock has just been started for the player's open turn.
class TurnClock : public testing::Test {
 protected:
  TurnClock() {
    rig.WaitUntil(
        "the player's turn", [&] { return rig.manager->MayAct(kPlayer); }, 120);
    Time::SetScale(1);
    // Started last, so that neither the opening nor the change of scale uses up any of the minute.
    clock.StartTimer();
  }

  double SecondsUntilTheTurnEnds() {
    const double start = Time::Now();
    rig.WaitUntil(
        "the end of the turn", [&] { return !rig.manager->MayAct(kPlayer); }, 120);
    return Time::Now() - start;
  }

  BattleRig rig{{.start = BattleStart::Opening}};
  ClockManager& clock = *rig.manager->clockManager;
};

TEST_F(TurnClock, CountsTheLastTenSecondsAndEndsTheTurn) {
  rig.Run(49.5);
  // At 49.5 there are 10.5 seconds left and no number yet. One second later 9.5 are left, shown
  // rounded up as 10.
  EXPECT_FALSE(clock.clockText->IsActive());
  rig.Run(1);
  EXPECT_EQ(clock.clockText->GetText(), "10");
  EXPECT_NEAR(SecondsUntilTheTurnEnds(), 9.5, 0.5);
}

TEST_F(TurnClock, ALostConnectionCostsNoTimeEvenAcrossAChangeOfTurn) {
  clock.PauseClock();
  rig.Run(7);
  // The timer is restarted while paused, as a new turn would do. It must stay stopped, and then
  // give the whole 60 seconds.
  clock.StartTimer();
  rig.Run(5);
  EXPECT_FALSE(clock.IsClockRunning());
  clock.UnpauseClock();
  EXPECT_NEAR(SecondsUntilTheTurnEnds(), 60, 0.5);
}

TEST_F(TurnClock, TheButtonEndsTheTurnInTheMiddleOfATick) {
  rig.Run(51.1);
  rig.Tap(clock.node->WorldPosition());
  EXPECT_FALSE(rig.manager->MayAct(kPlayer));
  // The tick is cut off halfway, so its swelling and blinking must be undone at once.
  EXPECT_EQ(clock.clockButton->Scale(), Vec2(1));
  EXPECT_EQ(clock.clockButton->GetPicture(), clock.clockNonBlink);
}

TEST_F(TurnClock, RunsOutOnAUnitThatWaitsForItsTarget) {
  rig.SetMana(kPlayer, 5);
  CardScript* healer =
      rig.Give(kPlayer, R"({"manaCost": 2, "attack": 1, "maxHealth": 1, "target": "units",
      "rally": {"do": "doHeal", "heal": 1, "targets": "target"}})");
  rig.Drag(healer, Vec2(3, -1));
  rig.WaitUntil("the choice",
                [&] { return rig.manager->GetUIState() == UIstateOptions::choosingUnitTarget; });

  // Waiting for a target must not hold up the clock. The card then returns to the hand with its
  // cost of 2 unspent or refunded, leaving 5.
  EXPECT_LT(SecondsUntilTheTurnEnds(), 61);
  rig.Settle();
  EXPECT_THAT(rig.Hand(kPlayer), testing::Contains(healer));
  EXPECT_EQ(rig.Mana(kPlayer), 5);
}

// A small swing turns back before either end, so it cannot be asked to stop at one.
TEST(TurnSign, ASmallSwingEndsOnlyBetweenTheEnds) {
  BattleRig rig;
  YourTurnScript& sign = *rig.manager->turns->yourTurn;
  using enum YourTurnScript::SignStatus;
  const struct {
    YourTurnScript::SignStatus end;
    bool fullSwing;
    bool refused;
  } swings[] = {{fullfront, false, true},
                {fullback, false, true},
                {front, false, false},
                {fullfront, true, false},
                {central, false, false}};
  for (const auto& [end, fullSwing, refused] : swings) {
    SCOPED_TRACE(EnumName(end));
    // Each swing starts from the pose the last one left, so a refused swing is compared with the
    // picture just before it.
    const Picture before = sign.signImage->GetPicture();
    const LogCapture log;
    const RoutineHandle swinging = sign.Start(sign.Swing(end, fullSwing, 2, 0.1f));
    rig.WaitUntil(
        "the end of the swing", [&] { return !swinging.IsRunning(); }, 10);
    EXPECT_EQ(log.Has("Wrong finalSignStatus attempt"), refused);
    if (refused) {
      EXPECT_EQ(sign.signImage->GetPicture(), before);
    } else {
      // Poses are looked up by the number of the status, so the array must keep the order of the
      // enum.
      EXPECT_EQ(sign.signImage->GetPicture(), sign.poses[static_cast<int>(end)].picture);
    }
  }
}

}  // namespace
}  // namespace sb
