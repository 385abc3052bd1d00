// The events of content/events/, as they stand at a given moment. A recurring one rolls with the
// clock: each round has its own dates, version and leaderboard.
#pragma once

#include <optional>

#include "protocol/records/timed_event.h"

namespace sb {

struct Recurrence {
  int firstDay = 0;  // Days since 1970.
  int periodDays = 7;
  int lengthDays = 7;
  SB_FIELDS(firstDay, periodDays, lengthDays)
};

struct ScheduledEvent {
  TimedEventMainData event;
  std::optional<Recurrence> recurs;

  void Fields(auto&& visit) {
    event.Fields(visit);
    visit("Recurs", recurs);
  }

  // Rounds count from 1.
  TimedEventMainData Round(int version) const;
  TimedEventMainData At(DateTime now) const;
};

const std::vector<ScheduledEvent>& EventSchedule();
// Refuses an id that no event has.
const ScheduledEvent& ScheduledEventWithId(std::string_view eventId);

}  // namespace sb
