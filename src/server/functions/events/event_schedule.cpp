/*
 * Loads the events once and works out, from the clock alone, which round of a recurring one a
 * moment belongs to. At turns the day into a round number and Round fills in that round's dates;
 * nothing is stored.
 */
#include "server/functions/events/event_schedule.h"

#include "base/content_file.h"
#include "server/functions/calendar.h"
#include "server/refusal.h"

namespace sb {

TimedEventMainData ScheduledEvent::Round(int version) const {
  if (!recurs) return event;
  // With firstDay 19000 and a period of 7, round 3 starts on day 19000 + 2 * 7 = 19014.
  const DateTime start = DateTime::FromUnixMs(0) +
                         std::chrono::days(recurs->firstDay + (version - 1) * recurs->periodDays);
  TimedEventMainData round = event;
  round.timedDungeonFlag = true;
  round.startDate = CrappyDate::From(start);
  round.endDate = CrappyDate::From(start + std::chrono::days(recurs->lengthDays));
  round.eventVersionLive = version;
  // The number gives each round a leaderboard of its own.
  if (!event.eventStatName.empty()) round.eventStatName += std::to_string(version);
  return round;
}

TimedEventMainData ScheduledEvent::At(DateTime now) const {
  // Day 19015 gives 15 / 7 + 1 = round 3. Days before the first count as round 1. A round shorter
  // than its period is still returned after it has ended, until the next one starts.
  return recurs ? Round(std::max(DayNumber(now) - recurs->firstDay, 0) / recurs->periodDays + 1)
                : event;
}

const std::vector<ScheduledEvent>& EventSchedule() {
  static const auto schedule = LoadContent<std::vector<ScheduledEvent>>("events/events.json");
  return schedule;
}

const ScheduledEvent& ScheduledEventWithId(std::string_view eventId) {
  for (const ScheduledEvent& scheduled : EventSchedule()) {
    if (scheduled.event.uniqueId == eventId) return scheduled;
  }
  Refuse("There is no such event.");
}

}  // namespace sb
