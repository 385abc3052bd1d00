/*
 * Checks that a fixed list of numbers gives foreseeable picks and orders.
 */
#include "battle/shared_random.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

TEST(SharedRandom, GoesRoundItsListAndSparesRangesOfOne) {
  SharedRandom random{.randomNumbers = {999, 4}};
  EXPECT_EQ(random.GetRandomInt(0, 1), 0);
  EXPECT_EQ(random.GetRandomInt(5, 5), 5);
  EXPECT_EQ(random.randomNumbersIndex, 0);

  // 999 % 2 is 1, 10 + 4 % 3 is 11, then the list starts over with 999.
  EXPECT_EQ(random.GetRandomInt(0, 2), 1);
  EXPECT_EQ(random.GetRandomInt(10, 13), 11);
  EXPECT_EQ(random.GetRandomInt(0, 1000), 999);
}

TEST(SharedRandom, AnOrderPicksAmongTheSlotsThatAreStillFree) {
  SharedRandom random{.randomNumbers = {2, 0, 7}};
  // The last slot has no rival, so 7 stays unused.
  EXPECT_THAT(random.GetRandomOrder(3), testing::ElementsAre(2, 0, 1));
  EXPECT_EQ(random.randomNumbersIndex, 2);
}

}  // namespace
}  // namespace sb
