// How a step picks a few of the cards that its criteria find. Both devices of a match must pick
// the same ones and use up the same shared numbers.
#include <gmock/gmock.h>

#include "cards/rules/standard_ability_logic.h"
#include "support/battle_rig.h"
#include "support/content_record.h"

namespace sb {
namespace {

TargetCriteria Criteria(const char* text) { return ReadContentRecord<TargetCriteria>(text); }

// An empty picked list has two meanings, told apart by numbersDrawn. With numbers drawn, any two
// different enemies will do; with none drawn, every card in play must come back.
struct PickCase {
  const char* name;
  const char* criteria;
  std::vector<int> picked;  // Indexes into the enemy's units, in the order picked.
  int numbersDrawn;
};

// The enemy's minions have attack 3, 5 and 5. By highestAttack the two fives win and stay in the
// order they were summoned, {1, 2}; lastAdded takes the same two from the end, {2, 1}. A limit of
// 3 for three candidates leaves nothing to choose, so no shared number may be used.
const PickCase kPicks[] = {
    {"highestAttackKeepsTheOrderOfEqualOnes",
     R"({"who": "enemy minions", "maxTargets": 2, "targetSelectMethod": "highestAttack"})",
     {1, 2},
     0},
    {"lastAddedComesFirst",
     R"({"who": "enemy minions", "maxTargets": 2, "targetSelectMethod": "lastAdded"})",
     {2, 1},
     0},
    {"randomDrawsOneNumberAPick", R"({"who": "enemy minions", "maxTargets": 2})", {}, 2},
    {"enoughRoomForAllDrawsNothing", R"({"who": "enemy minions", "maxTargets": 3})", {0, 1, 2}, 0},
    {"anyIgnoresTheLimit", R"({"who": "any", "maxTargets": 1})", {}, 0},
};

class TargetPicks : public testing::TestWithParam<PickCase> {};

TEST_P(TargetPicks, FollowTheirMethodAndDrawOnlyWhatTheyMust) {
  const PickCase& pick = GetParam();
  BattleRig rig;
  CardScript* caster = rig.Summon(kPlayer, R"({"attack": 1, "maxHealth": 9})");
  // A braced list is evaluated from left to right, so an index here is also the order of
  // summoning.
  const CardList theirs = {rig.Summon(kEnemy, R"({"attack": 3, "maxHealth": 9})"),
                           rig.Summon(kEnemy, R"({"attack": 5, "maxHealth": 9})"),
                           rig.Summon(kEnemy, R"({"attack": 5, "maxHealth": 9})")};

  BattleManager& battle = *rig.manager;
  // Only the difference counts, so numbers used up before this point do not matter.
  const int numberBefore = battle.sharedRandom.randomNumbersIndex;
  const CardList picked =
      StandardAbilityLogic::GetTargets(battle, Criteria(pick.criteria), caster, caster, nullptr);
  EXPECT_EQ(battle.sharedRandom.randomNumbersIndex - numberBefore, pick.numbersDrawn);

  // This branch has to come first, because the random case also has an empty picked list and would
  // otherwise be compared with the whole board.
  if (pick.numbersDrawn > 0) {
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_NE(picked.front(), picked.back());
    for (CardScript* card : picked) EXPECT_THAT(theirs, testing::Contains(card));
  } else if (pick.picked.empty()) {
    EXPECT_EQ(picked, battle.GetAllCardsInPlay());
  } else {
    CardList expected;
    for (const int index : pick.picked) expected.push_back(theirs[index]);
    EXPECT_EQ(picked, expected);
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, TargetPicks, testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb
