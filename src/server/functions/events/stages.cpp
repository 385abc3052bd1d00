// Entering an event, and the battles of its stages.
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "protocol/records/match_rewards.h"
#include "server/call_context.h"
#include "server/functions/events/arena.h"
#include "server/functions/events/event_run.h"
#include "server/functions/events/stage_prizes.h"
#include "server/functions/events/tournaments.h"
#include "server/functions/function_table.h"
#include "server/functions/matches.h"
#include "server/functions/warlords.h"
#include "server/refusal.h"

namespace sb {
namespace {

void RequireOpen(const CallContext& call, const EventRun& run) {
  const TimedEventMainData& event = run.event;
  Require(IsWithinDates(event, call.now), "The event is not on.");
  Require(event.canPlayMultipleTimesFlag || !run.record.EventCompletedOnceFlag,
          "The event has been completed.");
  Require(event.blockingEventID.empty() ||
              EventRun(call, event.blockingEventID).record.EventCompletedOnceFlag,
          "Another event comes first.");
}

PlayerTimedEventData PayEventEntrance(CallContext& call, const std::string& eventId) {
  EventRun run(call, eventId);
  RequireOpen(call, run);
  PlayerTimedEventData& record = run.record;
  // A game that lost the answer asks again. Only a tournament can be entered anew in mid-run.
  if (record.AttemptsLeft > 0 && !run.Is(TimedEventType::Tournament)) return record;

  int price = std::max(run.event.costInGems, 0);
  if (run.Is(TimedEventType::Tournament)) BeginTournamentRun(call, run);
  if (run.Is(TimedEventType::ClosedDeck)) price = BeginArenaRun(call, price);
  call.caller.Gems().Spend(price);

  if (!run.event.restartFromLastTime) record.CurrentStage = 0;
  record.AttemptsLeft = run.event.initialChances;
  record.AmountPaid = price;
  record.EventVersion = run.event.eventVersionLive;
  record.EventCompletedFlag = false;
  record.AlreadySeenFlag = true;
  record.StagesLost.emplace();
  run.Save();
  ForgetOpenedChest(call);
  return record;
}

bool MarkEventSeen(CallContext& call, const std::string& eventId) {
  EventRun run(call, eventId);
  run.record.AlreadySeenFlag = true;
  run.Save();
  return true;
}

// The request names no warlord, so it is the one that the account has in use.
Character WarlordInUse(const Player& player) {
  if (auto current = FindWarlord(player, player.UserData().Text("currentHero").value_or("")))
    return *current;
  Require(!player.Characters().empty(), "There is no warlord.");
  return player.Characters().front();
}

EventMatchResult SettleBattle(const CallContext& call, EventRun& run, bool won, int xp) {
  Require(run.Stage() && !run.Stage()->prizeData, "No battle is waiting there.");
  EventMatchResult result;
  if (run.Is(TimedEventType::Tournament)) {
    ScoreTournamentMatch(call, run, won, result);
  } else if (!won) {
    --run.record.AttemptsLeft;
  }
  result.attempts = run.record.AttemptsLeft;
  result.XP = GainExperience(call.caller, WarlordInUse(call.caller), xp);

  if (MatchAdvancesStage(run.event, run.record, won)) {
    AdvanceStage(run.event, run.record);
  } else {
    RewindFailedRun(run.event, run.record);
  }
  run.Save();
  return result;
}

EventMatchResult OnBattleEventStageFinished(CallContext& call, const BattleStageArgs& args) {
  EventRun run(call, args.eventId);
  if (!run.Is(TimedEventType::Tournament) && !run.Is(TimedEventType::ClosedDeck)) {
    return SettleBattle(call, run, args.win, EventMatchXp(run.event, args.win));
  }
  // A tournament match has had its experience from the rated report, and the arena gives none.
  std::optional<AnnouncedMatch> match = AnnouncedMatchOf(call.caller);
  Require(match.has_value(), "No such match was announced.");
  if (!match->eventAnswer) {
    match->eventAnswer = SettleBattle(call, run, args.win, 0);
    SaveAnnouncedMatch(call.caller, *match);
  }
  return *match->eventAnswer;
}

}  // namespace

void AddStageFunctions(FunctionTable& table) {
  table.Add("payEventEntrance", PayEventEntrance);
  table.Add("markEventSeen", MarkEventSeen);
  table.Add("onBattleEventStageFinished", OnBattleEventStageFinished);
}

}  // namespace sb
