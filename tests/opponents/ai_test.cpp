// What the computer makes of a board, and what it then does.
#include "opponents/ai.h"

#include <gmock/gmock.h>

#include "board/player_hand.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

using enum PlayerActions;

// Extra fields go in as raw JSON without a leading comma, which is added here only when there are
// some. Doubled braces are literal ones to fmt.
std::string Minion(int cost, int attack, int health, std::string_view more = "") {
  return fmt::format(R"({{"manaCost": {}, "attack": {}, "maxHealth": {}{}{}}})", cost, attack,
                     health, more.empty() ? "" : ", ", more);
}

constexpr const char* kBolt = R"({"cardType": "targetedSpell", "manaCost": 2, "target": "units",
    "spell": {"do": "doDamage", "damage": 3, "targets": "target"},
    "targetScore": {"score": "SumValueOfDamage", "damage": 3, "harms": true}})";

class Valuation : public testing::Test {
 protected:
  BattleRig rig;
  BattleManager& battle = *rig.manager;

  float Value(const CardScript* unit) { return AI::GetCardValueInPlay(battle, unit); }

  float Harm(const CardScript* unit, int damage, CardScript* source = nullptr,
             DamageType type = DamageType::Normal) {
    return AI::ScoreFromDamagingUnit(unit, {source, damage, type});
  }

  // Wraps the score in a spell and rates it without casting it, from the player's side, so
  // "friendly" means kPlayer. Each call leaves one more card in the player's hand.
  float ScoreOfSpell(std::string_view score) {
    const std::string spell = fmt::format(
        R"({{"cardType": "nonTargetSpell", "spell": {{"do": "drawCard"}}, "score": {}}})", score);
    return AI::ScoreFromPlayingNow(battle, rig.Give(kPlayer, spell), nullptr);
  }
};

TEST_F(Valuation, AUnitIsWorthItsCostLessItsWoundsAndBonds) {
  CardScript* unit = rig.Summon(kEnemy, Minion(3, 2, 4));
  // Here an unhurt unit is worth twice its cost plus one, whatever its attack and health: cost 3
  // gives 7, and cost 1 gives 3 in the tests below.
  EXPECT_FLOAT_EQ(Value(unit), 7);
  unit->root = true;
  // Being rooted takes a fifth off: 7 * 0.8 = 5.6.
  EXPECT_FLOAT_EQ(Value(unit), 5.6f);
  unit->root = false;
  unit->currentHealth = 2;
  // At 2 of 4 health a quarter of the value is gone: 7 * 0.75 = 5.25. Healing 9 can restore only
  // the missing 2, half of the maximum, and so scores half of that value.
  EXPECT_FLOAT_EQ(Value(unit), 5.25f);
  EXPECT_FLOAT_EQ(AI::ScoreFromHealingUnit(unit, 9), 5.25f / 2);
}

TEST_F(Valuation, AnEnchantmentAddsToAUnitButAnAuraDoesNot) {
  const auto buffer = [](std::string_view trigger, std::string_view more) {
    return Minion(
        1, 1, 1,
        fmt::format(
            R"("{}": {{"do": "buffOthers", "targets": "friendly minions", "effect": {{"attackChange": 2, "healthChange": 2{}}}}})",
            trigger, more));
  };
  CardScript* unit = rig.Summon(kPlayer, Minion(3, 2, 4, R"("keywords": ["ranged", "coward"])"));

  rig.Play(kPlayer, buffer("whileInPlay", R"(, "extrinsic": true)"));
  // Makes sure that the aura really reached the unit, 2 + 2 attack; otherwise the unchanged value
  // below would prove nothing.
  ASSERT_EQ(unit->currentAttack(), 4);
  EXPECT_FLOAT_EQ(Value(unit), 7);

  rig.Play(kPlayer, buffer("rally", ""));
  EXPECT_FLOAT_EQ(Value(unit), 9);
  EXPECT_FLOAT_EQ(AI::ScoreFromDisenchant(unit), 2 + 1.5f - 1);
}

TEST_F(Valuation, DamageCountsByWhatItHits) {
  CardScript* minion = rig.Summon(kEnemy, Minion(3, 2, 4, R"("magicResistance": 2)"));
  // A wound scores 0.7 of the value times the share of health lost, 7 * 0.7 * 3 / 4 = 3.675, while
  // a kill scores the full 7.
  EXPECT_FLOAT_EQ(Harm(minion, 3), 7 * 0.7f * 3 / 4);
  EXPECT_FLOAT_EQ(Harm(minion, 4), 7);
  // Resistance 2 leaves 1 of the 3 magic damage, so it scores like 1 normal damage.
  EXPECT_FLOAT_EQ(Harm(minion, 3, nullptr, DamageType::Magic), Harm(minion, 1));
  EXPECT_EQ(Harm(rig.Summon(kEnemy, Minion(3, 2, 4, R"("keywords": ["invulnerable"])")), 9), 0);

  CardScript* wall = rig.Summon(kEnemy, Minion(2, 0, 5, R"("cardType": "building")"));
  // For a building the source counts: 2 damage scores 4 from a warlord but 12 from a minion.
  EXPECT_FLOAT_EQ(Harm(wall, 2, rig.Hero(kPlayer)), 4);
  EXPECT_FLOAT_EQ(Harm(wall, 2, minion), 12);
}

TEST_F(Valuation, AWarlordsHealthGrowsDearerAsItRunsOut) {
  CardScript* warlord = rig.Hero(kEnemy);
  // Each row applies 5 damage and 5 healing at the given health. A point of damage scores 1 above
  // 20 health and 1.5 from 20 down, and a lethal blow 1e6. A point healed scores 1 above 10 health
  // and 2 from 10 down, counting only what is missing: 3 at 27, nothing at 30.
  const struct {
    int health;
    float harm;
    float heal;
  } cases[] = {{30, 5, 0},    {27, 5, 3},     {21, 5, 5},   {20, 7.5f, 5},
               {11, 7.5f, 5}, {10, 7.5f, 10}, {5, 1e6f, 10}};

  for (const auto& [health, harm, heal] : cases) {
    warlord->currentHealth = health;
    EXPECT_EQ(Harm(warlord, 5), harm) << health;
    EXPECT_EQ(AI::ScoreFromHealingUnit(warlord, 5), heal) << health;
  }
}

TEST_F(Valuation, OnlyAMeleeAttackerPaysForTheCounterBlow) {
  CardScript* victim = rig.Summon(kEnemy, Minion(3, 5, 2));
  // The kill earns the victim's 7. The counter-blow of 5 kills the attacker, whose cost of 2 makes
  // it worth 5, leaving 2. The archer below takes no counter-blow and keeps all 7.
  EXPECT_FLOAT_EQ(AI::ScoreFromAttack(battle, rig.Summon(kPlayer, Minion(2, 2, 2)), victim), 7 - 5);
  CardScript* archer = rig.Summon(kPlayer, Minion(2, 2, 2, R"("keywords": ["ranged"])"));
  EXPECT_FLOAT_EQ(AI::ScoreFromAttack(battle, archer, victim), 7);
}

TEST_F(Valuation, ABuffIsWorthTheAttackThatItMakesPossible) {
  constexpr const char* kScore =
      R"({"score": "ValueOfBuffingAttack", "targets": "friendly minions", "effect": {"attackChange": 3}})";
  // With no attack of its own, the unit owes its whole score to the buff. Against the warlord
  // alone, 3 more attack is worth 3 points; once a 3-health minion of cost 4 stands there, the
  // buff makes a kill worth 9 possible.
  rig.Summon(kPlayer, Minion(1, 0, 30, R"("keywords": ["ranged"])"));
  EXPECT_FLOAT_EQ(ScoreOfSpell(kScore), 3);
  rig.Summon(kEnemy, Minion(4, 1, 3));
  EXPECT_FLOAT_EQ(ScoreOfSpell(kScore), 9);
}

TEST_F(Valuation, ASumWeighsFriendsAgainstEnemies) {
  // Two friends against three enemies: Count gives 2 - 3 = -1, and with 2 attack each 4 - 6 = -2.
  // "harms" turns the sign round, so with units worth 3 each the last sum is 9 - 6 = 3.
  for (const bool side : {kPlayer, kPlayer, kEnemy, kEnemy, kEnemy})
    rig.Summon(side, Minion(1, 2, 1));
  EXPECT_EQ(ScoreOfSpell(R"({"score": "Count", "targets": "minions"})"), -1);
  EXPECT_EQ(ScoreOfSpell(R"({"score": "CurrentAttack", "targets": "minions"})"), -2);
  EXPECT_EQ(ScoreOfSpell(R"({"score": "SumValueInPlay", "targets": "minions", "harms": true})"), 3);
}

TEST(Choice, AMinionAttacksAtALossRatherThanStandIdle) {
  BattleRig rig;
  CardScript* minion = rig.Summon(kPlayer, Minion(1, 1, 1));
  CardScript* lurker = rig.Summon(kPlayer, Minion(1, 1, 1, R"("keywords": ["stealth"])"));
  CardScript* blocker = rig.Summon(kPlayer, Minion(1, 1, 1, R"("keywords": ["block"])"));
  CardScript* warlord = rig.Hero(kPlayer);

  constexpr int kEndsTurn = -1;
  struct Move {
    PlayerActions kind;
    CardScript* card;
    float score;
  };
  // Cards need a score above zero. A minion's attack is taken even at a loss, and after it a
  // smaller loss can replace it. A warlord's attack needs at least zero, and a stealthy or
  // blocking minion's more than zero. The chosen number is the index in moves.
  const struct {
    const char* why;
    std::vector<Move> moves;
    int chosen;
  } cases[] = {
      {"nothing to do", {}, kEndsTurn},
      {"a tie keeps the earlier", {{playCard, minion, 4}, {attack, minion, 4}}, 0},
      {"a worthless card", {{playCard, minion, 0}}, kEndsTurn},
      {"a losing attack", {{playCard, minion, -1}, {attack, minion, -3}}, 1},
      {"a lesser loss after it", {{attack, minion, -3}, {activeAbility, minion, -1}}, 1},
      {"a warlord at a loss", {{attack, warlord, -2}}, kEndsTurn},
      {"a warlord at no loss", {{attack, warlord, 0}}, 0},
      {"of more use where they are", {{attack, lurker, 0}, {attack, blocker, 0}}, kEndsTurn},
      {"unless it pays", {{attack, lurker, 0.5f}}, 0}};

  for (const auto& [why, moves, chosen] : cases) {
    // The cost, which the choice does not read, tells the moves apart.
    std::vector<AvailableAction> actions;
    for (const Move& move : moves)
      actions.push_back({move.kind, move.card, nullptr, Count(actions), move.score});
    actions.push_back({endTurn});
    const AvailableAction best = AI::SelectBestAction(actions);
    // The kind is tested first because the end-turn entry carries no index in its cost.
    EXPECT_EQ(best.actionType == endTurn ? kEndsTurn : best.manaCost, chosen) << why;
  }
}

class ComputerTurn : public testing::Test {
 protected:
  // The player starts the battle, so ending that turn puts the computer on the move.
  ComputerTurn() { rig.EndTurn(); }

  void MakeOneMove() {
    // PlayTurn only queues the move; settling carries it out. A failed ASSERT here leaves this
    // helper, not the test that called it.
    ASSERT_TRUE(AI::PlayTurn(*rig.manager, kEnemy));
    rig.Settle();
  }

  BattleRig rig;
};

TEST_F(ComputerTurn, TakesAWinOverAnyTrade) {
  // The bolt's 3 damage would kill either target. The costly giant is the best trade on offer, so
  // its survival shows that the lethal blow was preferred.
  CardScript* giant = rig.Summon(kPlayer, Minion(10, 9, 3));
  rig.Give(kEnemy, kBolt);
  rig.Hero(kPlayer)->currentHealth = 3;

  MakeOneMove();
  EXPECT_TRUE(rig.manager->IsOver());
  EXPECT_TRUE(giant->IsInPlay());
}

TEST_F(ComputerTurn, CannotCastPastABodyguard) {
  // Same bolt and same warlord at 3 health as above, but now the guard dies and the warlord is
  // untouched.
  CardScript* guard = rig.Summon(kPlayer, Minion(4, 9, 3, R"("keywords": ["bodyguard"])"));
  rig.Give(kEnemy, kBolt);
  rig.Hero(kPlayer)->currentHealth = 3;

  MakeOneMove();
  EXPECT_FALSE(guard->IsInPlay());
  EXPECT_EQ(rig.Hero(kPlayer)->currentHealth, 3);
}

TEST_F(ComputerTurn, AimsAnAbilityWhereItDoesMost) {
  // Zap kills either minion, so only their costs, 1 against 5, decide the target.
  CardScript* pawn = rig.Summon(kPlayer, Minion(1, 9, 3));
  CardScript* knight = rig.Summon(kPlayer, Minion(5, 9, 3));
  rig.Summon(
      kEnemy,
      Minion(9, 0, 3,
             R"("activeAbilities": [{"abilityName": "Zap", "manaCost": 1, "target": "minions",
      "steps": {"do": "doDamage", "damage": 3, "targets": "target"},
      "targetScore": {"score": "SumValueOfDamage", "damage": 3, "harms": true}}])"));

  MakeOneMove();
  EXPECT_FALSE(knight->IsInPlay());
  EXPECT_TRUE(pawn->IsInPlay());
}

TEST_F(ComputerTurn, QueuesNothingOutOfTurnOrWithNothingWorthDoing) {
  // It is the computer's turn, so asking for the player's side must be refused.
  EXPECT_FALSE(AI::PlayTurn(*rig.manager, kPlayer));

  rig.SetMana(kEnemy, 0);
  rig.Summon(kPlayer, Minion(1, 9, 9, R"("keywords": ["block"])"));
  EXPECT_FALSE(AI::PlayTurn(*rig.manager, kEnemy));
  EXPECT_EQ(rig.manager->ActionsLeftInQueue(), 0);
}

TEST(Mulligan, TheComputerThrowsBackWhatCostsFiveOrMore) {
  BattleRig rig;
  PlayerHand& hand = *rig.manager->enemyHand;
  hand.currentMulligan = {rig.Give(kEnemy, Minion(4, 1, 1)), rig.Give(kEnemy, Minion(5, 1, 1))};
  // One flag for each card, in mulligan order; true throws it back.
  EXPECT_THAT(AI::GetMulliganCards(hand), testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace sb
