/*
 * Carries a closed-deck run from its entrance to its reward. BeginArenaRun opens it when the
 * entrance is paid, ChooseClosedDeck fixes the deck, and UpdateEndClosedDeck closes it once no
 * stage is left and queues a reward by the number of wins. Whether a run is open and with which
 * deck is private data, the decks on offer are user data, and stage and attempts stay in the
 * event's own record. A run has to be closed before the next can begin.
 */
#include "server/functions/events/arena.h"

#include "protocol/records/card_rules.h"
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/calendar.h"
#include "server/functions/events/event_run.h"
#include "server/functions/events/rewards.h"
#include "server/functions/function_table.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kRunKey[] = "ArenaRun";
constexpr char kOfferKey[] = "currentClosedDeck";

// Replaced as a whole when a run opens or closes, so a deck's name does not carry over into the
// next run.
struct ArenaRun {
  bool open = false;
  std::string deckName;
  int lastWins = 0;  // Of the run that was claimed last.
  SB_FIELDS(open, deckName, lastWins)
};

ArenaRun ArenaRunOf(const CallContext& call) {
  return call.caller.PrivateData().Get<ArenaRun>(kRunKey);
}

// Looks only through the lists whose name begins with "closed_", and compares the deck's deckName,
// not the id under which the list has it.
bool IsClosedDeck(const ServerContent& content, std::string_view deckName) {
  return std::ranges::any_of(content.deckLists, [&](const auto& list) {
    return list.first.starts_with("closed_") &&
           std::ranges::any_of(list.second, [&](const auto& id) {
             return content.FindDeck(id)->deckName == deckName;
           });
  });
}

void ChooseClosedDeck(CallContext& call, const ClosedDeckChoice& choice) {
  ArenaRun run = ArenaRunOf(call);
  Require(run.open && IsClosedDeck(call.Content(), choice.deckId), "That deck cannot be chosen.");
  // The choice stands from the first match on, unless the deck has left the game.
  const EventRun progress(call, kClosedDeckEventId);
  // A win shows as a stage above 0, a loss as a missing attempt. With 3 chances, one lost match
  // leaves stage 0 and 2 attempts, and 2 < 3 tells that the run has been played.
  const bool hasPlayed = progress.record.CurrentStage > 0 ||
                         progress.record.AttemptsLeft < progress.event.initialChances;
  // Choosing the same deck again passes even in mid-run, so a request that is sent twice does no
  // harm.
  Require(
      !hasPlayed || run.deckName == choice.deckId || !IsClosedDeck(call.Content(), run.deckName),
      "A deck has been chosen.");
  run.deckName = choice.deckId;
  call.caller.PrivateData().Set(kRunKey, run);
  // The offer shrinks to the chosen deck, but stays a list.
  call.caller.UserData().Set(kOfferKey, std::vector{choice.deckId});
}

RefreshPayment PayRefreshClosedDecks(CallContext& call, const std::string&) {
  // Without an open run there is nothing to choose a deck for, so this is checked before any gems
  // are spent.
  Require(ArenaRunOf(call).open, "No run is open.");
  call.caller.Gems().Spend(kClosedDeckRefreshPrice);
  // Should the answer be lost, the next look still brings a new offer.
  call.caller.UserData().Set(kOfferKey, Json::array());
  return {kClosedDeckRefreshPrice};
}

// Stage() is null when the attempts are used up or the last stage is behind the player; until then
// the run cannot be cashed in.
void CloseRun(const CallContext& call, EventRun& progress) {
  Require(!progress.Stage(), "The run is not over.");
  // Taken before ResetRun, which starts the record afresh. The stage reached serves as the count
  // of wins.
  const int wins = progress.record.CurrentStage;
  const DataBag record = call.caller.ReadOnlyData();
  record.Set("ArenaMaxWins", std::max(wins, record.Get<int>("ArenaMaxWins")));
  record.Set("ArenaRuns", record.Get<int>("ArenaRuns") + 1);
  AddPendingReward(call, {.eventId = kClosedDeckEventId,
                          .prizes = PrizesFor(AuthoredRewards().arenaByWins, wins),
                          .position = wins});
  ResetRun(progress.record);
  progress.Save();
  // Clears the open flag, which lets BeginArenaRun accept a new run, and keeps the wins for an
  // answer that has to be given again.
  call.caller.PrivateData().Set(kRunKey, ArenaRun{.lastWins = wins});
  call.caller.UserData().Set(kOfferKey, Json::array());
}

// With no run open this only reports, so a repeated call gives the last wins and the waiting
// rewards without queuing a second one.
OnlineUpdateClosedDeckResponse UpdateEndClosedDeck(CallContext& call, const std::string& eventId) {
  EventRun progress(call, eventId);
  Require(progress.Is(TimedEventType::ClosedDeck), "That is no arena.");
  if (ArenaRunOf(call).open) CloseRun(call, progress);
  const DataBag record = call.caller.ReadOnlyData();
  return {PendingRewards(call), ArenaRunOf(call).lastWins, record.Get<int>("ArenaMaxWins"),
          record.Get<int>("ArenaRuns")};
}

}  // namespace

// Spends nothing itself: the caller takes the returned price. An unclaimed run is refused before
// anything is changed.
int BeginArenaRun(const CallContext& call, int usualPrice) {
  Require(!ArenaRunOf(call).open, "The last run has not been claimed.");
  call.caller.PrivateData().Set(kRunKey, ArenaRun{.open = true});

  OnlineDailyLimits limits = TodaysLimits(call);
  const bool promoted = std::ranges::count(AuthoredRewards().promotions, kFreeArenaPromotion) > 0;
  // Reads the flag and sets it in one step. The day's first promoted run finds it false, saves it
  // as true and costs 0; the second finds it true and pays the usual price. Without the promotion
  // the flag is not touched, so the free run is not used up.
  if (!promoted || std::exchange(limits.ArenaUsed, true)) return usualPrice;
  SaveLimits(call, limits);
  return 0;
}

void AddArenaFunctions(FunctionTable& table) {
  table.Add("chooseClosedDeck", ChooseClosedDeck);
  table.Add("payRefreshClosedDecks", PayRefreshClosedDecks);
  table.Add("updateEndClosedDeck", UpdateEndClosedDeck);
}

}  // namespace sb
