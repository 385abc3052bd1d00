/*
 * Moves a player's record through the stages of an event and tests the event's dates. The attempts
 * must be updated before MatchAdvancesStage and RewindFailedRun, which both read what is left.
 */
#include "protocol/records/event_progress.h"

#include "base/math.h"

namespace sb {

// With three stages, an ordinary run at stage 2 steps to 3, completes and returns to 0. A
// tournament at 3 stays there and reports completion again, while a closed deck keeps its 3 until
// ResetRun.
bool AdvanceStage(const TimedEventMainData& event, PlayerTimedEventData& record) {
  const bool isTournament = event.eventType == TimedEventType::Tournament;
  const int stages = Count(event.stageData);
  if (!isTournament || record.CurrentStage < stages) ++record.CurrentStage;
  if (record.CurrentStage < stages || event.eventType == TimedEventType::ClosedDeck) return false;

  record.EventCompletedFlag = record.EventCompletedOnceFlag = true;
  // A tournament stays at its end, and goes on giving matches.
  if (!isTournament) record.CurrentStage = record.AttemptsLeft = 0;
  return true;
}

bool MatchAdvancesStage(const TimedEventMainData& event, const PlayerTimedEventData& record,
                        bool won) {
  return event.eventType == TimedEventType::Tournament || (won && record.AttemptsLeft > 0);
}

void RewindFailedRun(const TimedEventMainData& event, PlayerTimedEventData& record) {
  const bool keepsStage =
      event.restartFromLastTime || event.eventType == TimedEventType::ClosedDeck;
  // Attempts that remain leave the stage alone; only a run with none left starts over.
  if (record.AttemptsLeft == 0 && !keepsStage) record.CurrentStage = 0;
}

void ResetRun(PlayerTimedEventData& record) {
  record.CurrentStage = record.AttemptsLeft = record.AmountPaid = 0;
}

bool IsWithinDates(const TimedEventMainData& event, DateTime now) {
  return !event.timedDungeonFlag ||
         (event.startDate.GetNormalDate() <= now && now <= event.endDate.GetNormalDate());
}

}  // namespace sb
