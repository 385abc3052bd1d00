/*
 * Lets the computer play itself on one shared rig with seeds 1 to 4, expecting every match to
 * finish without problems.
 */
#include "support/computer_match.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

TEST(ComputerMatch, EndsWithoutAnErrorOrALostCard) {
  BattleRig rig({.start = BattleStart::ChooseOpponent});
  for (int seed = 1; seed <= 4; ++seed) {
    const MatchReport report = PlayComputerMatch(rig, seed);
    EXPECT_TRUE(report.finished) << "seed " << seed;
    EXPECT_THAT(report.problems, testing::IsEmpty()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace sb
