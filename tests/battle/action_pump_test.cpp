/*
 * Checks the order in which queued battle actions leave their queues and how the pump works
 * through them in a real battle. The first test uses bare queues and numbers its actions by the
 * order expected. The others queue actions through the battle manager, let the rig settle, and
 * then judge by a hero's health or by the pump being idle.
 */
#include "battle/queue/action_pump.h"

#include <gmock/gmock.h>

#include "support/battle_rig.h"

namespace sb {
namespace {

// Popping empties the queues, so the result is the full order and also shows that a refused action
// left nothing behind.
std::vector<int> Drain(ActionQueues& queues) {
  std::vector<int> values;
  while (!queues.IsEmpty()) values.push_back(queues.Pop().actionValue);
  return values;
}

// Values 2 and 3 share a priority and leave in the order they came; the others are pushed against
// their order.
TEST(ActionQueues, TheMostUrgentGoesFirstAndHeldMovesLast) {
  ActionQueues queues;
  queues.PushBehindRules({.actionValue = 5});
  queues.Push({.actionValue = 4}, ActionPriority::Player);
  queues.Push({.actionValue = 2}, ActionPriority::Instant);
  queues.Push({.actionValue = 3}, ActionPriority::Instant);
  queues.Push({.actionValue = 1}, ActionPriority::Interrupt);
  EXPECT_FALSE(queues.Push({}, static_cast<ActionPriority>(3)));
  EXPECT_THAT(Drain(queues), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST(ActionPump, GoesOnPastALostCasterAndAKindWithoutResolver) {
  BattleRig rig;
  CardScript* caster = rig.Summon(kPlayer, R"({"attack": 1, "maxHealth": 1})");
  const auto hit = [&](int damage, bool guarded) {
    rig.manager->DealMultiDamage({caster, damage}, {rig.Hero(kEnemy)}, ActionPriority::Player,
                                 guarded, caster);
  };

  // The destruction is queued last but is Instant, so it overtakes both hits. The guarded hit of
  // 10 is then dropped with its caster, the mulligan action is passed over, and the unguarded hit
  // of 1 still lands: 30 - 1 = 29.
  hit(10, true);
  rig.manager->AddAutoActionToQueue({.actionType = BattleActionType::mulligan},
                                    ActionPriority::Player);
  hit(1, false);
  rig.manager->DestroyUnit(caster, ActionPriority::Instant);
  rig.Settle();
  EXPECT_EQ(rig.Hero(kEnemy)->currentHealth, 29);
}

TEST(ActionPump, RivalAurasComeToRest) {
  BattleRig rig;
  rig.Summon(kPlayer, R"({"maxHealth": 1})");
  for (const char* race : {"Orc", "Elf"}) {
    rig.Summon(
        kPlayer,
        fmt::format(
            R"({{"maxHealth": 1, "whileInPlay": {{"do": "buffOthers", "targets": "friendly minions", "effect": {{"newRace": "{}"}}}}}})",
            race));
  }
  // The two auras give the first minion different races, so reapplying them on every change would
  // never let the pump become idle.
  rig.EndTurn();
  EXPECT_TRUE(rig.manager->pump->IsIdle());
}

// One device may have the attack waiting while the other has not heard of it yet.
TEST(ActionPump, InANetworkedMatchAMoveWaitsForTheAuras) {
  BattleRig rig;
  rig.EndTurn();
  rig.Summon(
      kEnemy,
      R"({"maxHealth": 1, "whileInPlay": {"do": "buffOthers", "targets": "friendly minions", "effect": {"attackChange": 2}}})");
  CardScript* attacker = rig.Summon(kEnemy, R"({"attack": 1, "maxHealth": 9})");
  // Taking the bonus away by hand recreates a board on which the aura has not yet reached the
  // attacker.
  attacker->activeEffects.clear();

  rig.manager->matchType = MatchType::Practice;
  attacker->SetupAttack(false);
  rig.manager->AddAutoActionToQueue({.actionType = BattleActionType::attack,
                                     .actingCard = attacker,
                                     .targetCard = rig.Hero(kPlayer)},
                                    ActionPriority::Player);
  rig.manager->AddReassembleMinionsOrder(kEnemy);
  rig.Settle();
  // The attack was queued before the reassembly but must strike after it: 30 - (1 + 2) = 27.
  // Striking first would leave 29.
  EXPECT_EQ(rig.Hero(kPlayer)->currentHealth, 27);
}

}  // namespace
}  // namespace sb
