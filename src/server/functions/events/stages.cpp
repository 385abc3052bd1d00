// Entering an event, and the battles of its stages.
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "protocol/records/match_rewards.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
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

constexpr char kStageClocksKey[] = "StageClocks";

// When the stage of an event could first be fought, and the last battle reported there. A battle
// against the computer has no announcement, so a report that comes sooner after the last one than
// a battle can last is that one sent again.
struct StageClock {
  // Set at the entrance, and again by each battle settled, as the next one can begin then.
  std::int64_t openedAtMs = 0;
  std::int64_t settledAtMs = 0;
  // Compared with a new report: a different result is not taken for the same battle sent again.
  bool won = false;
  // Empty from the entrance until the first battle is settled, so an answer from an earlier run
  // cannot be repeated in a new one.
  std::optional<EventMatchResult> answer;
  SB_FIELDS(openedAtMs, settledAtMs, won, answer)
};

using StageClocks = std::map<std::string, StageClock>;

StageClocks StageClocksOf(const CallContext& call) {
  return call.caller.PrivateData().Get<StageClocks>(kStageClocksKey);
}

// Replaces the clock of this event only and writes the whole map back.
void SaveStageClock(const CallContext& call, const std::string& eventId, StageClock clock) {
  StageClocks clocks = StageClocksOf(call);
  clocks[eventId] = std::move(clock);
  call.caller.PrivateData().Set(kStageClocksKey, clocks);
}

// A warlord whose card is not in the content counts as Neutral, and so does not bar its owner from
// events that forbid an army.
CardArmy ArmyOf(const CallContext& call, const Character& warlord) {
  const CardFacts* card = call.Content().FindCard(warlord.data.Text("CardId").value_or(""));
  return card ? card->cardArmy : CardArmy::Neutral;
}

// As the events menu has it: what the warlords' level and armies lock is not offered.
void RequireWithinReach(const CallContext& call, const TimedEventMainData& event) {
  const Player& player = call.caller;
  Require(HighestWarlordLevel(player) >= event.minWarlordLevel,
          "The warlords have not reached the event's level.");
  // Neutral stands for no restriction. A campaign asks for both the army that the player began
  // with and a warlord of it in use; other events ask only for the warlord.
  if (const CardArmy army = event.exclusiveForArmy; army != CardArmy::Neutral) {
    Require(event.eventType != TimedEventType::Campaign ||
                ParseEnum<CardArmy>(player.UserData().Text("initialArmy").value_or("")) == army,
            "The campaign is another army's.");
    Require(ArmyOf(call, WarlordInUse(player)) == army, "The event is for another army.");
  }
  const CardArmy owned = event.mustNotOwnArmy;
  // Neutral again means that no army is barred. Otherwise a single warlord of the army is enough
  // to refuse.
  Require(owned == CardArmy::Neutral ||
              std::ranges::none_of(
                  player.Characters(),
                  [&](const Character& warlord) { return ArmyOf(call, warlord) == owned; }),
          "A warlord of that army has been won already.");
}

void RequireOpen(const CallContext& call, const EventRun& run) {
  const TimedEventMainData& event = run.event;
  Require(IsWithinDates(event, call.now), "The event is not on.");
  Require(event.canPlayMultipleTimesFlag || !run.record.EventCompletedOnceFlag,
          "The event has been completed.");
  // Looks up the caller's record in the other event. Having completed it once is enough; it need
  // not be on any longer.
  Require(event.blockingEventID.empty() ||
              EventRun(call, event.blockingEventID).record.EventCompletedOnceFlag,
          "Another event comes first.");
  RequireWithinReach(call, event);
}

// Checks first, then opens the run, takes the gems and writes the record. The order matters: a
// refusal by BeginTournamentRun or BeginArenaRun comes before any gems are spent.
PlayerTimedEventData PayEventEntrance(CallContext& call, const std::string& eventId) {
  EventRun run(call, eventId);
  RequireOpen(call, run);
  // A reference into the run, so that run.Save() below stores what is set here.
  PlayerTimedEventData& record = run.record;
  // A game that lost the answer asks again. Only a tournament can be entered anew in mid-run.
  if (record.AttemptsLeft > 0 && !run.Is(TimedEventType::Tournament)) return record;

  // A negative cost counts as free.
  int price = std::max(run.event.costInGems, 0);
  if (run.Is(TimedEventType::Tournament)) BeginTournamentRun(call, run);
  // The arena may turn the price into 0 for the day's free run, and the record below then shows 0
  // as paid.
  if (run.Is(TimedEventType::ClosedDeck)) price = BeginArenaRun(call, price);
  call.caller.Gems().Spend(price);

  // Some events go on from the stage reached before; the others start over at the first.
  if (!run.event.restartFromLastTime) record.CurrentStage = 0;
  record.AttemptsLeft = run.event.initialChances;
  record.AmountPaid = price;
  record.EventVersion = run.event.eventVersionLive;
  record.EventCompletedFlag = false;
  record.AlreadySeenFlag = true;
  record.StagesLost.emplace();
  run.Save();
  ForgetOpenedChest(call);
  // Starts the clock against which the first win is measured, and drops the answer of any earlier
  // run.
  SaveStageClock(call, eventId, {.openedAtMs = call.now.UnixMs()});
  return record;
}

bool MarkEventSeen(CallContext& call, const std::string& eventId) {
  EventRun run(call, eventId);
  run.record.AlreadySeenFlag = true;
  run.Save();
  return true;
}

// The part that computer battles and announced matches share: count the loss, give the experience,
// move the stage and save. Callers deal with repeated reports beforehand, as each call here counts
// as a new battle.
EventMatchResult SettleBattle(const CallContext& call, EventRun& run, bool won, int xp) {
  // A stage with prizeData holds a chest, which is opened through onEventStageCompleted.
  Require(run.Stage() && !run.Stage()->prizeData, "No battle is waiting there.");
  EventMatchResult result;
  if (run.Is(TimedEventType::Tournament)) {
    // Tournaments leave the counting to their own scoring; elsewhere a loss costs one attempt.
    ScoreTournamentMatch(call, run, won, result);
  } else if (!won) {
    --run.record.AttemptsLeft;
  }
  // Read after the loss has been counted, but before the stage is advanced or the run rewound.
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

// No opponent can confirm such a battle, so time is the measure. A win reported too soon after the
// stage opened is refused. A loss is accepted at any time, but gives experience only if LossCounts
// agrees.
EventMatchResult SettleComputerBattle(const CallContext& call, EventRun& run, bool won) {
  // Looks in a copy of the map; an event without a clock gets an empty one, which is not stored.
  const StageClock clock = StageClocksOf(call)[run.event.uniqueId];
  // For example, a loss sent twice within the length of a battle costs one attempt, not two.
  if (clock.answer && clock.won == won && IsSoonerThanABattle(call, clock.settledAtMs))
    return *clock.answer;
  Require(!won || !IsSoonerThanABattleSinceTheLast(call, clock.openedAtMs),
          "The battle cannot be over yet.");
  const int xp = won || LossCounts(call) ? EventMatchXp(run.event, won) : 0;
  const EventMatchResult answer = SettleBattle(call, run, won, xp);
  const std::int64_t now = call.now.UnixMs();
  // Both times are now: this battle is settled and the next may begin. Done after SettleBattle, so
  // a refused report leaves the clock as it was.
  SaveStageClock(call, run.event.uniqueId, {now, now, won, answer});
  NoteBattleReported(call);
  return answer;
}

// Battles against the computer go by the stage clock. Tournament and arena matches need an
// announced match, which carries the answer for a repeat.
EventMatchResult OnBattleEventStageFinished(CallContext& call, const BattleStageArgs& args) {
  EventRun run(call, args.eventId);
  if (!run.Is(TimedEventType::Tournament) && !run.Is(TimedEventType::ClosedDeck)) {
    return SettleComputerBattle(call, run, args.win);
  }
  // A tournament match has had its experience from the rated report, and the arena gives none.
  std::optional<AnnouncedMatch> match = AnnouncedMatchOf(call.caller);
  Require(match.has_value(), "No such match was announced.");
  if (!match->eventAnswer) {
    // A match that already has its rated answer cannot count as an arena match as well.
    Require(!run.Is(TimedEventType::ClosedDeck) || !match->rankedAnswer,
            "The match was a rated one.");
    // As its rated report settled it, which may be a loss that the other side's win decided.
    const bool won = match->rankedResult ? *match->rankedResult == 1 : args.win;
    RequireResultPossible(call, *match, !won);
    match->eventAnswer = SettleBattle(call, run, won, 0);
    NoteBattleReported(call);
    // Saved with its answer only when the battle has been settled; a refused report leaves the
    // match open for another.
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
