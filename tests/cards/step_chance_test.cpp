// Chance rolls and random choices of steps. The two devices of a match share one list of numbers,
// so a step must use up the same count of them on both, whether or not it then runs.
#include <gmock/gmock.h>

#include "battle/rules/rules_rig.h"

namespace sb {
namespace {

constexpr const char* kStrike = R"({"do": "doDamage", "damage": 1, "targets": "enemy warlords"})";
constexpr const char* kHeavyStrike =
    R"({"do": "doDamage", "damage": 2, "targets": "enemy warlords"})";

struct ChanceCase {
  const char* name;
  std::string spell;  // Members of the spell's JSON.
  int numbersDrawn;
  std::vector<int> damageDealt;  // Any of these.
};

std::string Steps(std::initializer_list<std::string_view> steps, bool random = false) {
  std::string list;
  for (const std::string_view step : steps)
    list += fmt::format("{}{}", list.empty() ? "" : ", ", step);
  return fmt::format(R"("spell": [{}], "randomAbilitySpell": {})", list, random);
}

std::string WithChance(int chance) {
  return fmt::format(
      R"({{"do": "doDamage", "damage": 1, "targets": "enemy warlords", "chance": {}}})", chance);
}

const ChanceCase kChances[] = {
    {"certain", Steps({kStrike}), 0, {1}},
    {"zeroMeansAlways", Steps({WithChance(0)}), 0, {1}},
    {"halfDrawsWhetherOrNotItRuns", Steps({WithChance(50)}), 1, {0, 1}},
    {"twoHalvesDrawTwo", Steps({WithChance(50), WithChance(50)}), 2, {0, 1, 2}},
    {"oneOfTwoAtRandom", Steps({kStrike, kHeavyStrike}, true), 1, {1, 2}},
    {"aLoneRandomStepRunsWithoutADraw", Steps({kHeavyStrike}, true), 0, {2}},
    {"aPowerChangeRollsAndDoesNothing",
     Steps({R"({"do": "changeHeroPower", "chance": 50})", kStrike}),
     1,
     {1}},
};

class StepChance : public RulesTest, public testing::WithParamInterface<ChanceCase> {};

TEST_P(StepChance, UsesUpTheSameSharedNumbersOnEveryDevice) {
  const ChanceCase& chance = GetParam();
  const std::string spell = fmt::format(
      R"({{"cardName": "Gamble", "cardType": "nonTargetSpell", "manaCost": 1, {}}})", chance.spell);
  const int numberBefore = rig.manager->sharedRandom.randomNumbersIndex;
  rig.Play(kPlayer, spell);
  EXPECT_EQ(rig.manager->sharedRandom.randomNumbersIndex - numberBefore, chance.numbersDrawn);
  EXPECT_THAT(chance.damageDealt, testing::Contains(30 - rig.Hero(kEnemy)->currentHealth));
}

INSTANTIATE_TEST_SUITE_P(Rules, StepChance, testing::ValuesIn(kChances),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sb
