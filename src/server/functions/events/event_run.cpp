/*
 * Joins an event, as the schedule has it at the time of the call, with the caller's stored record
 * in it. The records of all events share one map in the user data, keyed by event id. An EventRun
 * works on a copy of its entry, so changes to it are lost unless Save is called.
 */
#include "server/functions/events/event_run.h"

#include "protocol/records/connection_result.h"
#include "protocol/records/event_progress.h"
#include "server/call_context.h"
#include "server/functions/events/event_schedule.h"
#include "server/functions/events/rewards.h"
#include "server/functions/events/stage_prizes.h"

namespace sb {
namespace {

constexpr char kRecordsKey[] = "ActiveEvents";

using Records = std::map<std::string, PlayerTimedEventData>;

}  // namespace

// An unknown id is refused. The record is first built from the event, which must therefore stay
// declared ahead of it in the class; a stored record then takes its place.
EventRun::EventRun(const CallContext& call, const std::string& eventId)
    : event(ScheduledEventWithId(eventId).At(call.now)), record(event), call(call) {
  const auto records = call.caller.UserData().Get<Records>(kRecordsKey);
  if (records.contains(eventId)) record = records.at(eventId);
}

// Past the last stage a tournament goes on with that stage, while other events are over: with 3
// stages and CurrentStage 3, a tournament gets index 2 and the rest get null. The pointer leads
// into this run's event and must not outlive it.
const TimedEventStageData* EventRun::Stage() const {
  if (record.AttemptsLeft <= 0) return nullptr;
  if (HasIndex(event.stageData, record.CurrentStage)) return &event.stageData[record.CurrentStage];
  return Is(TimedEventType::Tournament) ? &event.stageData.back() : nullptr;
}

// Reads the map anew, so that entries saved for other events since the constructor ran are kept.
void EventRun::Save() const {
  auto records = call.caller.UserData().Get<Records>(kRecordsKey);
  records[event.uniqueId] = record;
  call.caller.UserData().Set(kRecordsKey, records);
}

void DescribeEvents(const CallContext& call, ConnectionResult& connection) {
  for (const ScheduledEvent& scheduled : EventSchedule()) {
    EventRun run(call, scheduled.event.uniqueId);
    // Opening a warlord's chest leaves the run on that stage; it moves on here, once the warlord
    // is found on the account.
    if (HasTakenItsWarlord(call, run)) {
      AdvanceStage(run.event, run.record);
      run.Save();
    }
    connection.Events.push_back(run.event);
  }
  connection.Promotions = AuthoredRewards().promotions;
}

}  // namespace sb
