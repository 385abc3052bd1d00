// Days and seasons, which roll with the server's clock. A day is a UTC day, a season a month.
#pragma once

#include "base/clock.h"
#include "protocol/records/account_data.h"
#include "protocol/records/season_data.h"

namespace sb {

struct CallContext;

// Seasons count from 1.
SeasonData SeasonAt(DateTime time);
std::string SeasonStatistic(int season);
DateTime SeasonStart(int season);

// Days since 1970.
int DayNumber(DateTime time);

// What the caller has used of today's allowances: nothing, once the day has turned.
OnlineDailyLimits TodaysLimits(const CallContext& call);
void SaveLimits(const CallContext& call, const OnlineDailyLimits& limits);

}  // namespace sb
