// Questions that the events popup asks of an event on offer.
#pragma once

#include "base/clock.h"
#include "meta/events/displayed_event.h"

namespace sb {

inline bool IsOfType(const DisplayedEvent& event, TimedEventType type) {
  return event.eventMainData->eventType == type;
}

// A closed-deck run that has no match left, only its chest.
inline bool IsArenaRunOver(const DisplayedEvent& event) {
  const PlayerTimedEventData& record = *event.eventPlayerData;
  return IsOfType(event, TimedEventType::ClosedDeck) &&
         (record.AttemptsLeft <= 0 ||
          record.CurrentStage >= std::ssize(event.eventMainData->stageData));
}

// The events popup takes the last minute of a timed event as past its end. No event is not closing.
inline bool IsClosing(const TimedEventMainData* event) {
  return event && event->timedDungeonFlag &&
         TotalMinutes(event->endDate.GetNormalDate() - Clock::UtcNow()) < 1;
}

}  // namespace sb
