/*
 * Keeps a player's tournament victories and turns them into a leaderboard score, and settles a
 * finished round when the player next turns up. The victories live in the caller's user data,
 * while the run's record carries the version of the round it belongs to. Beginning a run and
 * asking for the end of a tournament both settle an older round first; scoring a match only checks
 * for one and then leaves the board alone.
 */
#include "server/functions/events/tournaments.h"

#include "server/call_context.h"
#include "server/functions/events/event_run.h"
#include "server/functions/events/event_schedule.h"
#include "server/functions/events/rewards.h"
#include "server/functions/function_table.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kTotalKey[] = "CurrentTournamentTotalVictories";
constexpr char kBestKey[] = "BestTournamentVictories";
constexpr char kCurrentKey[] = "CurrentTournamentVictories";
constexpr int kScorePerBestVictory = 10'000;

bool IsOfEarlierRound(const EventRun& run) {
  return run.record.EventVersion != run.event.eventVersionLive;
}

// Pays for the round that the record belongs to, and clears the slate for the present one.
void CloseEarlierRound(const CallContext& call, EventRun& run) {
  // Settling brings the record to the live version, so a second call stops here and pays nothing
  // more.
  if (!IsOfEarlierRound(run)) return;
  const TimedEventMainData round =
      ScheduledEventWithId(run.event.uniqueId).Round(run.record.EventVersion);
  // A player without a place on that round's board gets no reward, but the slate is still cleared
  // below.
  if (const auto position = call.Board(round.eventStatName).PositionOf(call.caller.Id())) {
    const int best = call.caller.UserData().Get<int>(kBestKey);
    std::vector<EventPrizeData> prizes = PrizesFor(AuthoredRewards().tournamentByVictories, best);
    // The position counts from zero, as an index into the podium prizes. A place on the podium
    // without a single victory earns none of them.
    if (HasIndex(AuthoredRewards().tournamentPodium, *position) && best > 0) {
      prizes.push_back(AuthoredRewards().tournamentPodium[*position]);
    }
    AddPendingReward(call, {.eventId = round.uniqueId,
                            .prizes = prizes,
                            .position = *position,
                            .startDate = round.startDate,
                            .endDate = round.endDate,
                            .eventVersion = round.eventVersionLive});
  }
  // Only now, since the prizes above depend on the best run.
  for (const char* key : {kTotalKey, kBestKey, kCurrentKey}) call.caller.UserData().Set(key, 0);
  run.record = PlayerTimedEventData(run.event);
  run.record.EventVersion = run.event.eventVersionLive;
  run.Save();
}

std::vector<OnlineTournamentReward> UpdateEndTournament(CallContext& call,
                                                        const std::string& eventId) {
  EventRun run(call, eventId);
  Require(run.Is(TimedEventType::Tournament), "That is no tournament.");
  CloseEarlierRound(call, run);
  return PendingRewards(call);
}

}  // namespace

void BeginTournamentRun(const CallContext& call, EventRun& run) {
  Require(call.caller.IsRegistered(), "A guest cannot enter a tournament.");
  CloseEarlierRound(call, run);
  call.caller.UserData().Set(kCurrentKey, 0);
}

void ScoreTournamentMatch(const CallContext& call, EventRun& run, bool won,
                          EventMatchResult& result) {
  const DataBag data = call.caller.UserData();
  const bool inTime = !IsOfEarlierRound(run);
  // Past the last stage a win still adds to the total, but no longer to the current run.
  const bool inRun = inTime && HasIndex(run.event.stageData, run.record.CurrentStage);
  const int total = result.TournamentTotalVictories = data.Get<int>(kTotalKey) + (won && inTime);
  const int current = result.CurrentTournamentVictories =
      data.Get<int>(kCurrentKey) + (won && inRun);
  const int best = result.BestTournamentVictories = std::max(data.Get<int>(kBestKey), current);
  data.Set(kTotalKey, total);
  data.Set(kCurrentKey, current);
  data.Set(kBestKey, best);

  result.StagesLost = run.record.StagesLost.value_or(std::vector<int>{});
  if (inRun && !won) result.StagesLost.push_back(run.record.CurrentStage);
  run.record.StagesLost = result.StagesLost;
  if (!inTime) return;

  const std::string& statistic = run.event.eventStatName;
  // The best run outweighs the total: best 3 and total 12 give 4 * 10,000 + 12 = 40,012. Capping
  // the total at 9,999 keeps it from reaching the next best run's scores.
  call.caller.SetStatistic(
      statistic, (best + 1) * kScorePerBestVictory + std::min(total, kScorePerBestVictory - 1));
  result.TournamentRank = *call.Board(statistic).PositionOf(call.caller.Id());
}

void AddTournamentFunctions(FunctionTable& table) {
  table.Add("updateEndTournament", UpdateEndTournament);
}

}  // namespace sb
