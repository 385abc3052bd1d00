// The ranked season in force, and the leaderboard statistics of it and of the one before.
#pragma once

#include <string>

#include "base/fields.h"

namespace sb {

struct SeasonData {
  int SeasonNumber = 0;
  std::string StatisticName;
  std::string PreviousStatisticName;
  SB_FIELDS(SeasonNumber, StatisticName, PreviousStatisticName)
};

}  // namespace sb
