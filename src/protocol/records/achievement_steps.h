// The seven achievements, and the target and prize of each of their three steps.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "base/fields.h"

namespace sb {

enum class AvailableAchievements {
  Campaign = 0,
  Register = 1,
  CollectCards = 2,
  PlayRank = 3,
  WinRank = 4,
  ArenaRuns = 5,
  ArenaWins = 6,
};
BOOST_DESCRIBE_ENUM(AvailableAchievements, Campaign, Register, CollectCards, PlayRank, WinRank,
                    ArenaRuns, ArenaWins)

// A rank is the number of steps claimed, and so the index of the next one.
struct AchievementSteps {
  static constexpr int kSteps = 3;

  static int GetAchievementTarget(AvailableAchievements achievement, int rank);
  static int GetAchievementGems(AvailableAchievements achievement, int rank);
};

// One element of the read-only "AchievementsData".
struct AchievementOnlineData {
  std::string id;  // The achievement's name.
  int rank = 0;
  SB_FIELDS(id, rank)
};

}  // namespace sb
