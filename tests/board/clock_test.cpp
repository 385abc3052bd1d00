#include <gmock/gmock.h>

#include "board/clock_manager.h"
#include "engine/engine.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// A battle in which the clock has just been started for the player's open turn.
class TurnClock : public testing::Test {
 protected:
  TurnClock() {
    rig.WaitUntil(
        "the player's turn", [&] { return rig.manager->MayAct(kPlayer); }, 120);
    Time::SetScale(1);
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
  EXPECT_FALSE(clock.clockText->IsActive());
  rig.Run(1);
  EXPECT_EQ(clock.clockText->GetText(), "10");
  EXPECT_NEAR(SecondsUntilTheTurnEnds(), 9.5, 0.5);
}

TEST_F(TurnClock, ALostConnectionCostsNoTimeEvenAcrossAChangeOfTurn) {
  clock.PauseClock();
  rig.Run(7);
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

  EXPECT_LT(SecondsUntilTheTurnEnds(), 61);
  rig.Settle();
  EXPECT_THAT(rig.Hand(kPlayer), testing::Contains(healer));
  EXPECT_EQ(rig.Mana(kPlayer), 5);
}

}  // namespace
}  // namespace sb
