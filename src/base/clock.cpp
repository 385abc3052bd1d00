/*
 * Converts between ticks and calendar time and answers what time it is. Clock asks the installed
 * VirtualClock first and the system only when there is none; virtualClock holds that choice for
 * all threads.
 */
#include "base/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace sb {
namespace {

using namespace std::chrono;

// The 719,162 days from the start of year 1 to 1970, at 864,000,000,000 ticks a day.
constexpr DateTime kUnixEpoch{621'355'968'000'000'000};
constexpr std::int64_t kEarliestUnixMs = -62'135'596'800'000;
constexpr std::int64_t kLatestUnixMs = 253'402'300'799'999;

std::atomic<VirtualClock*> virtualClock = nullptr;

}  // namespace

DateTime DateTime::FromUnixMs(std::int64_t unixMs) {
  // Clamped before the conversion, since a far larger count times 10,000 ticks would overflow.
  return kUnixEpoch + milliseconds(std::clamp(unixMs, kEarliestUnixMs, kLatestUnixMs));
}

DateTime DateTime::FromDate(int y, int m, int d, int hour, int minute, int second) {
  const sys_days date = year(y) / m / d;
  const milliseconds sinceEpoch =
      date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
  return FromUnixMs(sinceEpoch.count());
}

// Rounds down, not towards zero: one tick before 1970 is -1 ms, not 0.
std::int64_t DateTime::UnixMs() const { return floor<milliseconds>(*this - kUnixEpoch).count(); }

year_month_day DateTime::Date() const { return sys_days(floor<days>(*this - kUnixEpoch)); }

std::string DateTime::Format(const char* pattern) const {
  const std::time_t time = floor<seconds>(*this - kUnixEpoch).count();
  std::tm fields{};
  gmtime_r(&time, &fields);
  std::array<char, 128> text{};
  // strftime returns 0 when the text and its terminator exceed the array, which gives an empty
  // string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

double Clock::RealSeconds() {
  if (const VirtualClock* clock = virtualClock) return TotalSeconds(clock->Elapsed());
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

DateTime Clock::UtcNow() {
  if (const VirtualClock* clock = virtualClock) return clock->utcStart + clock->Elapsed();
  return kUnixEpoch + floor<TimeSpan>(system_clock::now().time_since_epoch());
}

DateTime Clock::LocalNow() {
  if (const VirtualClock* clock = virtualClock) return UtcNow() + clock->localOffset;
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  localtime_r(&now, &fields);
  return UtcNow() + seconds(fields.tm_gmtoff);
}

// Remembers the clock it replaces, so that clocks can nest; they must end in reverse order.
VirtualClock::VirtualClock(DateTime utcStart, TimeSpan localOffset)
    : utcStart(utcStart), localOffset(localOffset), previous(virtualClock.exchange(this)) {}

VirtualClock::~VirtualClock() { virtualClock = previous; }

}  // namespace sb
