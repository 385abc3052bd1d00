// Dates, and the one source of time that the engine, the game and the back end all read.
#pragma once

#include <atomic>
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace sb {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline double TotalMinutes(TimeSpan span) { return TotalSeconds(span) / 60; }
inline double TotalHours(TimeSpan span) { return TotalSeconds(span) / 3600; }
inline TimeSpan SpanOfSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// A date and time without a zone, in ticks of 100 ns since the start of the year 1.
struct DateTime {
  std::int64_t ticks = 0;

  // Times outside the years 1 to 9999 are brought to the nearer end of that range.
  static DateTime FromUnixMs(std::int64_t milliseconds);
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);

  std::int64_t UnixMs() const;
  std::chrono::year_month_day Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks) % std::chrono::days(1); }
  // With the conversion codes of strftime, such as "%Y-%m-%d".
  std::string Format(const char* pattern) const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return {ticks + span.count()}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.count()}; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
};

class Clock {
 public:
  // Seconds since some moment of this run. It never goes back and ignores the time scale.
  static double RealSeconds();
  static DateTime UtcNow();
  static DateTime LocalNow();
};

// While one exists it is the Clock, and time passes only when it is told to.
class VirtualClock {
 public:
  explicit VirtualClock(DateTime utcStart = DateTime::FromDate(2027, 1, 13, 12),
                        TimeSpan localOffset = {});
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  void Advance(TimeSpan span) { elapsedTicks += span.count(); }
  void Advance(double seconds) { Advance(SpanOfSeconds(seconds)); }

 private:
  friend class Clock;
  TimeSpan Elapsed() const { return TimeSpan(elapsedTicks.load()); }

  DateTime utcStart;
  TimeSpan localOffset;
  std::atomic<std::int64_t> elapsedTicks = 0;
  VirtualClock* previous;
};

}  // namespace sb
