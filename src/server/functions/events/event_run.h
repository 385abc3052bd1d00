// The caller's record in one event, beside the event as it stands now.
#pragma once

#include "protocol/records/timed_event.h"

namespace sb {

struct CallContext;
struct ConnectionResult;

class EventRun {
 public:
  EventRun(const CallContext& call, const std::string& eventId);

  TimedEventMainData event;
  PlayerTimedEventData record;

  bool Is(TimedEventType type) const { return event.eventType == type; }
  // The stage to be played; null when no run is going.
  const TimedEventStageData* Stage() const;
  void Save() const;

 private:
  const CallContext& call;
};

// Adds the events and promotions, after bringing the caller's records up to date.
void DescribeEvents(const CallContext& call, ConnectionResult& connection);

}  // namespace sb
