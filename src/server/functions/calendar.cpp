/*
 * Derives seasons and day numbers from dates, and keeps a player's daily limits in their read-only
 * data. A season is one calendar month.
 */
#include "server/functions/calendar.h"

#include "server/call_context.h"

namespace sb {
namespace {

using namespace std::chrono;

constexpr year_month kFirstSeason = 2026y / December;
constexpr char kLimitsKey[] = "DailyLimits";

}  // namespace

SeasonData SeasonAt(DateTime time) {
  const year_month_day date = time.Date();
  const auto monthsSinceFirst = (date.year() / date.month() - kFirstSeason).count();
  // December 2026 is season 1 and February 2027 is season 3. Earlier dates count as season 1,
  // whose previous statistic is then Rating0.
  const int season = std::max(static_cast<int>(monthsSinceFirst), 0) + 1;
  return {season, SeasonStatistic(season), SeasonStatistic(season - 1)};
}

std::string SeasonStatistic(int season) { return "Rating" + std::to_string(season); }

DateTime SeasonStart(int season) {
  const year_month start = kFirstSeason + months(season - 1);
  return DateTime::FromDate(static_cast<int>(start.year()), static_cast<unsigned>(start.month()),
                            1);
}

int DayNumber(DateTime time) { return sys_days(time.Date()).time_since_epoch().count(); }

OnlineDailyLimits TodaysLimits(const CallContext& call) {
  const auto stored = call.caller.ReadOnlyData().Get<OnlineDailyLimits>(kLimitsKey);
  // Limits saved on another day are replaced by fresh ones stamped with the present time. Nothing
  // is written here: a change lasts only once SaveLimits stores it.
  const bool isToday = DayNumber(DateTime::FromUnixMs(stored.LastLoginDate)) == DayNumber(call.now);
  return isToday ? stored : OnlineDailyLimits{.LastLoginDate = call.now.UnixMs()};
}

void SaveLimits(const CallContext& call, const OnlineDailyLimits& limits) {
  call.caller.ReadOnlyData().Set(kLimitsKey, limits);
}

}  // namespace sb
