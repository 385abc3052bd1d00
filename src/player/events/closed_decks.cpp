/*
 * Runs the closed-deck event from the offer of decks to the end of the run. The list
 * currentClosedDeck carries the state: three names are an open offer, one name is the chosen deck,
 * and an empty list means neither. An offer is drawn or reused, a paid refresh replaces it,
 * choosing cuts it down to one name, and ending the run clears it.
 */
#include "base/log.h"
#include "base/random.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/settings/game_static_data.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"

namespace sb {
namespace {

using Decks = ClosedDeckSettings::Decks;

// The size that marks the stored names as an offer. It must match the number of decks that
// DrawOffer returns.
constexpr std::size_t kOfferSize = 3;

// When the exclusions leave nothing, a deck may come round again.
const PrebuiltDeck* GetRandomDeck(const Decks& pool, const std::vector<std::string>& excluded) {
  // A copy, so the full pool is still there to pick from if all its decks are excluded. With A and
  // B in the pool, excluding A leaves B, and excluding both allows either.
  Decks fresh = pool;
  std::erase_if(fresh, [&](const PrebuiltDeck* deck) {
    return std::ranges::count(excluded, deck->deckName);
  });
  return fresh.empty() ? Random::Pick(pool) : Random::Pick(fresh);
}

// The draws depend on each other: the advanced pool leaves out the starter's warlord, and the boss
// pool leaves out both earlier ones.
Decks DrawOffer(const ClosedDeckSettings& pools, const std::vector<std::string>& excluded) {
  const PrebuiltDeck* starter = GetRandomDeck(pools.starterWarlordDecks, excluded);
  const PrebuiltDeck* advanced =
      GetRandomDeck(pools.GetAdvancedDecksExcludingWarlord(starter->deckHero), excluded);
  const PrebuiltDeck* boss = GetRandomDeck(
      pools.GetBossDecksExcludingWarlords(starter->deckHero, advanced->deckHero), excluded);
  return {starter, advanced, boss};
}

}  // namespace

Decks PlayerDataManager::GetClosedDecksToChooseFrom(const std::vector<std::string>& excluded) {
  Decks offer;
  for (const std::string& name : currentClosedDeck) offer.push_back(GetClosedDeckById(name));
  // A stored offer is reused only if it has three names and each still finds its deck. A single
  // chosen name does not pass, so calling this after a choice would replace it.
  if (offer.size() == kOfferSize && std::ranges::count(offer, nullptr) == 0) return offer;

  // Drawn before the stored list is cleared, so the exclusions are still intact even if they refer
  // to that list.
  offer = DrawOffer(closedDeckSettings, excluded);
  currentClosedDeck.clear();
  for (const PrebuiltDeck* deck : offer) currentClosedDeck.push_back(deck->deckName);
  UpdateOnlineString("currentClosedDeck", JsonText(ToJson(currentClosedDeck)));
  return offer;
}

// The one stored name must also still belong to a known deck.
bool PlayerDataManager::IsClosedDeckChosen() const {
  return currentClosedDeck.size() == 1 && GetClosedDeckById(currentClosedDeck.front());
}

const PrebuiltDeck* PlayerDataManager::GetPlayerClosedDeck() const {
  return IsClosedDeckChosen() ? GetClosedDeckById(currentClosedDeck.front()) : nullptr;
}

void PlayerDataManager::ChooseClosedDeck(int deckNumber, Completion done) {
  if (!IsLoggedIn()) return done(false, {});
  const std::string name = GetClosedDeckByIndex(deckNumber)->deckName;
  // Only whether the script failed is read; the back end keeps the choice.
  const auto choose = [=, this](const ServerFunctionResult& answer) {
    if (answer.error) return done(false, {});
    // The offer shrinks to the chosen name only after the script has succeeded, so a failure
    // leaves the three decks open.
    currentClosedDeck = {name};
    done(true, {});
  };
  CallFunction(this, FunctionCall("chooseClosedDeck", ClosedDeckChoice{name}), choose, Fails(done));
}

void PlayerDataManager::RefreshClosedDecksToChooseFrom(Completion done) {
  // The local cost only decides whether to ask; the amount taken is the one the back end reports.
  if (playerGems < GameStaticData::costOfRefreshClosedDecks) return done(false, {});
  const auto drawAgain = [=, this](RefreshPayment payment) {
    playerGems = MovedBalance(playerGems, -std::int64_t{payment.PayedAmount});
    gameAnalytics->SendGemsPurchase(payment.PayedAmount, playerGems, "RefreshClosedDecks");
    // The exchange empties the stored list before the function body runs, which rules out reuse of
    // the old offer. The old names become the exclusions, so those decks come back only where a
    // pool has nothing else.
    GetClosedDecksToChooseFrom(std::exchange(currentClosedDeck, {}));
    done(true, {});
  };
  CallForResult<RefreshPayment>(this, FunctionCall("payRefreshClosedDecks", kClosedDeckEventId),
                                drawAgain, FailsQuietly(done), Fails(done));
}

bool PlayerDataManager::IsArenaPromoActive() const {
  return std::ranges::count(activePromotions, kFreeArenaPromotion) > 0;
}

// onComplete is called on every path, with no sign of success, so the caller can go on in any
// case. If the call fails, the run and its deck stay as they are.
void PlayerDataManager::RefreshClosedDeckFinished(std::function<void()> onComplete) {
  const DisplayedEvent* event = currentlySelectedEvent();
  if (!IsLoggedIn() || !event || event->eventMainData->eventType != TimedEventType::ClosedDeck) {
    Log::Warning("There is no closed-deck run to end");
    return onComplete();
  }
  // Copied, so the answer does not depend on the event still being selected.
  const std::string eventId = event->eventMainData->uniqueId;
  const auto close = [=, this](const OnlineUpdateClosedDeckResponse& run) {
    arenaMaxWins = run.ArenaMaxWins;
    arenaRuns = run.ArenaRuns;
    UpdateArenaRunsGameServiceAchievement(arenaRuns);
    pendingTournamentRewards = run.Rewards;
    AnnouncePendingRewards();
    // Read before the list is cleared below, as the report needs the name of the deck played.
    const std::string deckName = currentClosedDeck.empty() ? "" : currentClosedDeck.front();
    gameAnalytics->SendClosedDeckCompleted(eventId, deckName, run.WinCount, arenaMaxWins,
                                           arenaRuns);
    currentClosedDeck.clear();
    CompleteClosedDeckEvent();
    onComplete();
  };
  CallForResult<OnlineUpdateClosedDeckResponse>(
      this, FunctionCall("updateEndClosedDeck", eventId), close,
      [onComplete](const BackendError&) { onComplete(); });
}

// Resets the run of every closed-deck event in the list, not just the selected one.
void PlayerDataManager::CompleteClosedDeckEvent() {
  for (const DisplayedEvent& event : availableEventsList) {
    if (event.eventMainData->eventType == TimedEventType::ClosedDeck)
      ResetRun(*event.eventPlayerData);
  }
}

}  // namespace sb
