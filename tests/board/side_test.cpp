// A side's minion board and its mana.
#include <gmock/gmock.h>

#include <climits>

#include "board/minion_manager.h"
#include "board/player_manager.h"
#include "support/battle_rig.h"
#include "support/log_capture.h"

namespace sb {
namespace {

constexpr const char* kMinion = R"({"attack": 1, "maxHealth": 1})";

TEST(MinionBoard, AUnitJoinsTheHalfItIsDroppedOnWhileThereIsRoom) {
  BattleRig rig;
  const MinionManager& board = *rig.manager->playerMinionManager;
  // Each pair is a drop position and the index that the unit should get: positive on the right
  // half, negative on the left, counted outward from 1. The fifth drop is on the right, but three
  // units already fill that half, so it goes to -2.
  const std::pair<float, int> dropsAndIndexes[] = {{0, 1}, {4, 2},  {0, -1},
                                                   {4, 3}, {4, -2}, {-4, -3}};
  for (const auto& [dropX, index] : dropsAndIndexes) {
    CardScript* unit = rig.Give(kPlayer, kMinion);
    rig.Play(unit, nullptr, dropX);
    EXPECT_EQ(board.GetIndexOfCard(unit), index);
    EXPECT_EQ(board.GetCardInPos(index), unit);
  }
  EXPECT_FALSE(board.IsAvailableSlot(1));
  // The enemy's side counts the other way, so its first unit gets -1 where the player's got 1.
  EXPECT_EQ(rig.manager->enemyMinionManager->GetIndexOfCard(rig.Summon(kEnemy, kMinion)), -1);
}

TEST(MinionBoard, LaterFreeSlotsAlternateAndStopAtTheLast) {
  BattleRig rig;
  const MinionManager& board = *rig.manager->playerMinionManager;
  // The last argument says how many slots ahead to look. The second and third alternate between
  // left and right, and 9 stops at the outermost left slot.
  EXPECT_EQ(board.GetNextSlot({1, 0}, kPlayer, 2), board.GetLeftSlotPos(0));
  EXPECT_EQ(board.GetNextSlot({1, 0}, kPlayer, 3), board.GetRightSlotPos(1));
  EXPECT_EQ(board.GetNextSlot({1, 0}, kPlayer, 9), board.GetLeftSlotPos(2));
}

TEST(MinionBoard, AnyIndexFromAnotherDeviceIsSafe) {
  BattleRig rig;
  rig.Summon(kPlayer, kMinion);
  LogCapture errors;
  // None of these finds a unit, and each lookup logs one line. The two extremes would show up a
  // lookup that negates or shifts the index before checking it.
  for (const int index : {INT_MIN, -1, 0, 2, INT_MAX})
    EXPECT_EQ(rig.manager->playerMinionManager->GetCardInPos(index), nullptr) << index;
  EXPECT_EQ(errors.Lines().size(), 5u);
}

TEST(MinionBoard, ALoneSurvivorClosesTheGapEvenWhileItAttacks) {
  BattleRig rig;
  CardScript* inner = rig.Give(kPlayer, kMinion);
  CardScript* outer = rig.Give(kPlayer, kMinion);
  rig.Play(inner, nullptr, 4);
  rig.Play(outer, nullptr, 4);
  // The state is set by hand, so that the gap closes while the unit counts as attacking. Its home
  // position is checked, not where it stands.
  outer->cardState = CardStateOptions::inPlayAttacking;

  rig.manager->DestroyUnit(inner, ActionPriority::Instant);
  rig.Settle();
  EXPECT_EQ(outer->originalPosInPlay, rig.manager->playerMinionManager->GetRightSlotPos(0));
}

TEST(Mana, StaysWithinItsBounds) {
  BattleRig rig;
  PlayerManager& side = *rig.manager->playerManager;
  const auto mana = [&] { return std::pair(side.unusedMana, side.totalMana); };

  EXPECT_TRUE(side.UseMana(3));
  side.AddNewMana(true, true);
  // From a full 10, spending 3 leaves 7 and the new mana makes 8, while the total is held at 10.
  EXPECT_EQ(mana(), std::pair(8, 10));
  side.OnTurnEnd(kPlayer);
  EXPECT_EQ(mana(), std::pair(8, 10)) << "a slot that the cap refused is not taken back";
  EXPECT_FALSE(side.UseMana(9));
  // A payment that is too large is refused, yet it empties what was left.
  EXPECT_EQ(mana(), std::pair(0, 10));

  side.ResetMana(0);
  side.AddNewMana(true, true);
  side.AddNewMana(true, true);
  side.DestroyManaSlot();
  side.OnTurnEnd(kEnemy);
  // Two temporary slots less the destroyed one leave 1, and the enemy's turn end does not touch
  // it.
  EXPECT_EQ(mana(), std::pair(1, 1));
  side.OnTurnEnd(kPlayer);
  // Two slots were lent but one remains, so taking them back stops at zero.
  EXPECT_EQ(mana(), std::pair(0, 0));
}

}  // namespace
}  // namespace sb
