// How a run moves through an event. The game and the back end each apply these to their own copy
// of the record, and so stay in step without telling each other the stage.
#pragma once

#include "protocol/records/timed_event.h"

namespace sb {

// Returns whether that completed the event.
bool AdvanceStage(const TimedEventMainData& event, PlayerTimedEventData& record);

// For a record whose attempts are already those left after the match.
bool MatchAdvancesStage(const TimedEventMainData& event, const PlayerTimedEventData& record,
                        bool won);
void RewindFailedRun(const TimedEventMainData& event, PlayerTimedEventData& record);

// Ends a closed-deck run.
void ResetRun(PlayerTimedEventData& record);

// Both ends count.
bool IsWithinDates(const TimedEventMainData& event, DateTime now);

}  // namespace sb
