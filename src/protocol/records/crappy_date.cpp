/*
 * Converts between DateTime and a date cut to the hour, so 13:59 comes back as 13:00.
 */
#include "protocol/records/crappy_date.h"

#include <algorithm>

namespace sb {

using namespace std::chrono;

CrappyDate CrappyDate::From(DateTime time) {
  const year_month_day date = time.Date();
  return {static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
          static_cast<int>(unsigned(date.day())),
          static_cast<int>(floor<hours>(time.TimeOfDay()).count())};
}

// The year and month are clamped first because the last day depends on them: 31 February 2023
// becomes 28 February, and in 2024 the 29th.
DateTime CrappyDate::GetNormalDate() const {
  const int y = std::clamp(crappyYear, 1, 9999);
  const int m = std::clamp(crappyMonth, 1, 12);
  const int lastDay = static_cast<int>(unsigned((year(y) / m / last).day()));
  return DateTime::FromDate(y, m, std::clamp(crappyDay, 1, lastDay), std::clamp(crappyHour, 0, 23));
}

}  // namespace sb
