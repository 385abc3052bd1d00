/*
 * Plays cards whose JSON holds effect steps and compares what is left on both sides with an
 * expected result. A table gives single steps and one chain, each run as the rally of a unit on
 * the same prepared board; the tests after it deal with mana, ensnaring, full boards and hands,
 * positions and absent targets. Cards that a step creates are found by uniqueId, so a test builds
 * their CardSpec before it plays the step.
 */
#include "battle/rules/rules_rig.h"
#include "board/player_manager.h"

namespace sb {
namespace {

// `step` is one step or an array of them, and `board` the text that Board() gives afterwards. In
// the doDamage row the warlord falls from 25 to 21, the Ally dies and the Mage is spared by its
// own rally. In buffSelf the Mage gains 2 for each of the two other minions and ends at 1 + 4 = 5.
struct StepCase {
  const char* name;
  const char* step;
  const char* board;
};

// Each is the rally of a 1/1 Mage, played onto "25 Ally 2/4 [Own:2] | 30 Foe 4/6 [Held:2] | Dead",
// where the Foe is a 3/5 with an enchantment.
constexpr StepCase kSteps[] = {
    {"drawCard", R"({"do": "drawCard"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] [Recruit:1] | 30 Foe 4/6 [Held:2] | Dead"},
    {"enemyDrawCard", R"({"do": "enemyDrawCard"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] [Recruit:1] | Dead"},
    {"doDamage", R"({"do": "doDamage", "damage": 4, "targets": "units", "anim": "nature"})",
     "21 Mage 1/1 [Own:2] | 26 Foe 4/2 [Held:2] | Dead Ally"},
    {"doHeal", R"({"do": "doHeal", "heal": 3, "targets": "friendly units"})",
     "28 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"buffOthers",
     R"({"do": "buffOthers", "effect": {"attackChange": 1, "healthChange": 2}, "targets": "minions"})",
     "25 Ally 3/6 Mage 1/1 [Own:2] | 30 Foe 5/8 [Held:2] | Dead"},
    {"buffSelf", R"({"do": "buffSelf", "effect": {"attackChange": 2}, "targets": "minions"})",
     "25 Ally 2/4 Mage 5/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"buffHand",
     R"({"do": "buffHand", "hand": {"effect": {"costChange": 3}, "targets": "minions", "playersAffected": "Enemy"}})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:5] | Dead"},
    {"summonUnit", R"({"do": "summonUnit", "card": "step_token"})",
     "25 Ally 2/4 Mage 1/1 Token 7/7 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"createCardInHand",
     R"({"do": "createCardInHand", "card": {"cards": ["step_token"], "isForEnemy": true}})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] [Token:2] | Dead"},
    {"transformUnit",
     R"({"do": "transformUnit", "card": "step_token", "targets": "enemy minions"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Token 7/7 [Held:2] | Dead"},
    {"transformSelf", R"({"do": "transformSelf", "card": "step_token"})",
     "25 Ally 2/4 Token 7/7 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"destroy",
     R"({"do": "destroy", "targets": {"who": "minions", "maxTargets": 1, "targetSelectMethod": "highestAttack"}})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 [Held:2] | Dead Foe"},
    {"disenchant", R"({"do": "disenchant", "targets": "enemy minions"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 3/5 [Held:2] | Dead"},
    {"recallToOwnerHand", R"({"do": "recallToOwnerHand", "targets": "enemy minions"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 [Held:2] [Foe:2] | Dead"},
    {"recallToCasterHand",
     R"({"do": "recallToCasterHand", "targets": "minions inCemeteryFiltered"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] [Dead:2] | 30 Foe 4/6 [Held:2]"},
    {"discardFromHand", R"({"do": "discardFromHand", "targets": "minions inHandFiltered"})",
     "25 Ally 2/4 Mage 1/1 | 30 Foe 4/6 | Dead Held Own"},
    {"stealFromHand", R"({"do": "stealFromHand", "targets": "enemy minions inHandFiltered"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] [Held:2] | 30 Foe 4/6 | Dead"},
    {"copyUnitInCemetery", R"({"do": "copyUnitInCemetery", "targets": "enemy minions"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead Foe"},
    {"stealMinion", R"({"do": "stealMinion", "targets": "enemy minions"})",
     "25 Ally 2/4 Foe 4/6 Mage 1/1 [Own:2] | 30 [Held:2] | Dead"},
    {"exchangeSelfForMinion", R"({"do": "exchangeSelfForMinion", "targets": "enemy minions"})",
     "25 Ally 2/4 Foe 4/6 [Own:2] | 30 Mage 1/1 [Held:2] | Dead"},
    {"exchangeRandomFriendlyMinion",
     R"({"do": "exchangeRandomFriendlyMinion", "targets": "enemy minions"})",
     "25 Foe 4/6 Mage 1/1 [Own:2] | 30 Ally 2/4 [Held:2] | Dead"},
    {"changeHeroPower", R"({"do": "changeHeroPower"})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"unmetCondition",
     R"({"do": "drawCard", "if": {"countCriteria": "enemy minions", "triggerIf": "EqualOrHigher", "referenceValue": 2}})",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"swapStats",
     R"({"do": "buffOthers", "effect": {"buffType": "swapStats"}, "targets": "friendly minions"})",
     "25 Ally 4/2 Mage 1/1 [Own:2] | 30 Foe 4/6 [Held:2] | Dead"},
    {"targetsThatHaveLeftPlay",
     R"([{"do": "recallToOwnerHand", "targets": "enemy minions"}, {"do": "stealMinion", "targets": "enemy minions"},
         {"do": "transformUnit", "card": "step_token", "targets": "enemy minions"},
         {"do": "exchangeSelfForMinion", "targets": "enemy minions"},
         {"do": "doDamage", "damage": 9, "targets": "enemy minions"}])",
     "25 Ally 2/4 Mage 1/1 [Own:2] | 30 [Held:2] [Foe:2] | Dead"},
};

class StepKindTest : public RulesTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepKindTest, ChangesTheBoard) {
  const CardSpec token(Minion("Token", 7, 7, R"("uniqueId": "step_token")"));
  // Below the maximum, so that the doHeal row can rise by 3 to 28.
  rig.Hero(kPlayer)->currentHealth = 25;
  // Fills the graveyard for recallToCasterHand, the row that takes a card out of it.
  rig.manager->DestroyUnit(rig.Summon(kEnemy, Minion("Dead", 1, 1)), ActionPriority::Instant);
  rig.Summon(kPlayer, Minion("Ally", 2, 4));
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 3, 5));
  // Makes the 3/5 Foe a 4/6, which the disenchant row needs: it shows its effect by the return to
  // 3/5.
  const CardEffect blessing{.buffType = BuffType::addStats, .attackChange = 1, .healthChange = 1};
  rig.manager->AddEffect(foe, blessing.GetNewInstanceOfThisEffect(), ActionPriority::Instant);
  rig.Give(kPlayer, Minion("Own", 1, 1));
  rig.Give(kEnemy, Minion("Held", 1, 1));

  // A rally gives steps such as transformSelf and exchangeSelfForMinion a caster on the board to
  // act on.
  rig.Play(kPlayer, Minion("Mage", 1, 1, fmt::format(R"("rally": {})", GetParam().step)));
  EXPECT_EQ(Board(), GetParam().board);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, StepKindTest, testing::ValuesIn(kSteps),
                         [](const auto& info) { return info.param.name; });

TEST_F(RulesTest, ManaStepsFillSpendAddAndDestroyGems) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("manaAmount": 2)", "5/7"},
      {R"("manaAmount": 2, "refillMana": false)", "3/7"},
      {R"("manaAmount": 1, "createMana": false)", "4/5"},
      {R"("manaAmount": -2, "createMana": false)", "1/5"},
      {R"("manaAmount": -3)", "2/2"},
      {R"("manaAmount": 3, "createMana": false, "refillMana": false)", "3/5"}};
  for (const auto& entry : cases) {
    PlayerManager& side = *rig.manager->enemyManager;
    rig.SetMana(kEnemy, 5);
    // Each case starts from 3 unspent gems of 5. An amount of 2 raises both numbers, 5/7; without
    // refillMana only the total, 3/7; and 1 without createMana only the unspent, 4/5. An amount of
    // -3 cuts the total to 2, and the unspent gems cannot exceed it: 2/2.
    side.UseMana(2);
    rig.Play(kPlayer,
             Spell(fmt::format(R"({{"do": "buffMana", "mana": {{"enemyPlayer": true, {}}}}})",
                               entry.first)));
    EXPECT_EQ(fmt::format("{}/{}", side.unusedMana, side.totalMana), entry.second) << entry.first;
  }
  EXPECT_EQ(rig.Mana(kPlayer), 10);
}

TEST_F(RulesTest, AnEnsnaredUnitMissesOneTurn) {
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 3, 5));
  rig.Play(kPlayer, Spell(R"({"do": "ensnare", "targets": "target"})", "minions"), foe);
  // In the opponent's first turn the attack is refused and the warlord stays at 30; in the second
  // the Foe strikes for 3, giving 27. The EndTurn at the bottom returns the turn to the player, so
  // that the next round again opens the opponent's.
  for (const int health : {30, 27}) {
    rig.EndTurn();
    rig.Attack(foe, rig.Hero(kPlayer));
    EXPECT_EQ(rig.Hero(kPlayer)->currentHealth, health);
    rig.EndTurn();
  }
}

TEST_F(RulesTest, AFullBoardTakesNoUnitAndAFullHandNoCard) {
  const CardSpec token(Minion("Token", 1, 1, R"("uniqueId": "step_token")"));
  while (rig.manager->GetSlotsLeftInBattlefield(kPlayer) > 0) rig.Summon(kPlayer, token);
  CardScript* foe = rig.Summon(kEnemy, Minion("Foe", 3, 5));
  rig.Play(
      kPlayer,
      Spell(
          R"([{"do": "summonUnit", "card": "step_token"}, {"do": "stealMinion", "targets": "enemy minions"}])"));
  EXPECT_EQ(Count(rig.Units(kPlayer)), 6);
  // The unit found no slot on the other side, so it stays with its owner and is not lost.
  EXPECT_FALSE(foe->isPlayer);

  CardScript* held = rig.Give(kEnemy, token);
  while (Count(rig.Hand(kPlayer)) < 10) rig.Give(kPlayer, token);
  rig.manager->AddStealFromHand(held, nullptr, ActionPriority::Instant);
  rig.Settle();
  // Unlike the unit, a card stolen into a full hand of 10 is lost: it goes to the graveyard, not
  // back to its owner.
  EXPECT_EQ(held->cardState, CardStateOptions::inCemetery);
}

TEST_F(RulesTest, ASummonedUnitJoinsItsSummonersHalf) {
  const CardSpec token(Minion("Token", 1, 1, R"("uniqueId": "step_token")"));
  const CardSpec caller(
      Minion("Caller", 1, 1, R"("rally": {"do": "summonUnit", "card": "step_token"})"));
  for (const float x : {-3.0f, 3.0f}) {
    Restart();
    rig.Play(rig.Give(kPlayer, caller), nullptr, x);
    // The product is positive only when both have the same sign, so the Caller and its Token must
    // both lie in the half where the Caller was dropped.
    for (const CardScript* unit : rig.Units(kPlayer)) EXPECT_GT(unit->originalPosInPlay.x * x, 0);
  }
}

TEST_F(RulesTest, AValueOfAnAbsentTargetIsZero) {
  rig.Play(
      kPlayer,
      Spell(
          R"({"do": "doDamage", "damage": {"amount": 1, "times": "TargetAttack"}, "targets": "enemy warlords",
                              "anim": {"endPosOption": "cardTarget"}})"));
  // The spell has no target, so TargetAttack gives 0 and the damage is 1 times 0; the animation
  // aimed at the absent target must do no harm either.
  EXPECT_EQ(Board(), "30 | 30");
  // May come last, as the flag is read only when the fixture is destroyed.
  ExpectErrors();
}

}  // namespace
}  // namespace sb
