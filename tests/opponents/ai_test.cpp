#include "opponents/ai.h"

#include <gmock/gmock.h>

#include "support/battle_rig.h"

namespace sb {
namespace {

TEST(Ai, ValuesDamageByWhatItHits) {
  BattleRig rig;
  CardScript* minion =
      rig.Summon(kEnemy, R"({"manaCost": 3, "attack": 2, "maxHealth": 4, "magicResistance": 2})");
  CardScript* building =
      rig.Summon(kEnemy, R"({"cardType": "building", "manaCost": 3, "maxHealth": 4})");
  CardScript* warlord = rig.Hero(kEnemy);
  warlord->currentHealth = 20;

  const struct {
    CardScript* target;
    DamageInfo damage;
    float score;
  } cases[] = {
      {minion, {minion, 3}, 7 * 0.7f * 3 / 4},
      {minion, {minion, 3, DamageType::Magic}, 7 * 0.7f / 4},
      {minion, {minion, 4}, 7},
      {building, {warlord, 2}, 5.5f},
      {building, {minion, 2}, 16.5f},
      {warlord, {minion, 4}, 4},
      {warlord, {minion, 5}, 7.5f},
      {warlord, {minion, 20}, 1'000'000},
  };
  for (const auto& [target, damage, score] : cases)
    EXPECT_FLOAT_EQ(AI::ScoreFromDamagingUnit(target, damage), score);

  minion->currentHealth = 2;
  EXPECT_FLOAT_EQ(minion->GetValueInPlay(), 5.25f);
  EXPECT_FLOAT_EQ(AI::ScoreFromHealingUnit(minion, 9), 5.25f / 2);
}

TEST(Ai, OnlyAPlainMinionAttacksAtALoss) {
  BattleRig rig;
  CardScript* minion = rig.Summon(kEnemy, R"({"attack": 1, "maxHealth": 1})");
  CardScript* blocker =
      rig.Summon(kEnemy, R"({"attack": 1, "maxHealth": 1, "keywords": ["block"]})");
  using enum PlayerActions;
  const auto move = [](PlayerActions kind, CardScript* card, float score) {
    return AvailableAction{kind, card, nullptr, 0, score};
  };
  const auto chosen = [](std::vector<AvailableAction> moves) {
    return AI::SelectBestAction(moves).actionType;
  };

  EXPECT_EQ(chosen({move(attack, minion, -3)}), attack);
  EXPECT_EQ(chosen({move(attack, minion, -3), move(activeAbility, minion, -1)}), activeAbility);
  EXPECT_EQ(chosen({move(playCard, minion, 2), move(attack, minion, 2)}), playCard);
  EXPECT_EQ(chosen({move(playCard, minion, 0), move(attack, blocker, -1)}), endTurn);
  EXPECT_EQ(chosen({move(attack, rig.Hero(kEnemy), -2)}), endTurn);
  EXPECT_EQ(chosen({move(attack, rig.Hero(kEnemy), 0)}), attack);
}

TEST(Ai, AimsItsSpellAtWhatItCanKill) {
  BattleRig rig;
  rig.Summon(kPlayer, R"({"manaCost": 3, "attack": 9, "maxHealth": 9})");
  CardScript* frail = rig.Summon(kPlayer, R"({"manaCost": 3, "attack": 9, "maxHealth": 3})");
  rig.SetDeck(
      kEnemy,
      {R"({"cardType": "targetedSpell", "target": "enemy minions", "spell": {"do": "doDamage", "damage": 3, "targets": "target"}, "targetScore": {"score": "SumValueOfDamage", "damage": 3}})"});
  rig.EndTurn();

  ASSERT_TRUE(AI::PlayTurn(*rig.manager, kEnemy));
  rig.Settle();
  EXPECT_EQ(frail->cardState, CardStateOptions::inCemetery);
}

}  // namespace
}  // namespace sb
