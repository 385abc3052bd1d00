/*
 * Carries the selected event through its life: paying the entrance, reporting matches, granting
 * stage prizes and moving to the next stage. Each step asks the back end first and changes the
 * local record, balances and collections only in the handler of its answer. Since the selection
 * may move while a call is out, the handlers work on a copy of the event or select it again by id.
 * MoveToNextStage acts on whatever is selected at that moment, so the right event has to be
 * selected before it is called.
 */
#include <cstdint>

#include "base/log.h"
#include "cards/decks/cards_collection.h"
#include "cards/decks/owned_hero.h"
#include "cards/support_methods.h"
#include "menu/match_context.h"
#include "meta/mines/online_mine_data.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

using Cards = std::vector<const RawCardScript*>;

// The kind is looked up by ItemId, but duplicates are recognised by ItemInstanceId. Two mines of
// one kind can stand side by side, while the same instance delivered twice is added once.
void AddMine(PlayerDataManager& playerData, const InventoryItem& item) {
  auto& mines = playerData.availableMines;
  const MineCollection::MineData* kind = playerData.offlineMineCollection->Find(item.ItemId);
  if (!kind) return Log::Error("There is no mine of the kind {}", item.ItemId);
  if (std::ranges::none_of(mines,
                           [&](auto& mine) { return mine->mineData.id == item.ItemInstanceId; })) {
    mines.push_back(std::make_shared<OnlineMineData>(*kind, &item));
    // Tested after the insertion, so a size of 1 means this was the first mine. The flag is only
    // ever raised here.
    playerData.firstMineUnlocked |= mines.size() == 1;
  }
  playerData.SortMines();
}

Cards AddDrawnCards(PlayerDataManager& playerData, const std::vector<InventoryItem>& items) {
  Cards cards;
  for (const InventoryItem& item : items) {
    const RawCardScript* card = playerData.cardCollection->GetCard(item.ItemId);
    // Items of the class RandomCard and those without a known card are passed over, so the
    // returned list holds exactly the cards that were added.
    if (!card || item.ItemClass == "RandomCard") continue;
    playerData.ownedCardsCollection.AddCard(cards.emplace_back(card), true);
  }
  return cards;
}

// Any prize but a warlord. Returns the cards to reveal, or nothing when it cannot be applied.
std::optional<Cards> ApplyPrize(PlayerDataManager& playerData, const EventPrizeData& prize,
                                const Json& result) try {
  // An empty list means the prize was applied with nothing to reveal, while nullopt means it was
  // not applied. Each case reads its JSON before it changes the player's data, so a result of the
  // wrong shape throws to the handler below and leaves that data as it was.
  switch (prize.prizeType) {
    case EventPrizeType::Booster:
    case EventPrizeType::ArmyBooster:
      playerData.GrantBooster(FromJson<OnlineBoosterData>(result));
      break;
    case EventPrizeType::Gems:
      playerData.playerGems = MovedBalance(playerData.playerGems, FromJson<int>(result));
      break;
    case EventPrizeType::Gold:
      playerData.playerGold = MovedBalance(playerData.playerGold, FromJson<int>(result));
      playerData.SyncGoldCounters();
      break;
    case EventPrizeType::IndividualCard: {
      const RawCardScript* card = playerData.cardCollection->GetCard(FromJson<std::string>(result));
      // Held in 64 bits so that the sum below can't overflow. A stack may be filled exactly to
      // kMaxStackUses: with 2 places left, a prize of 2 copies is added and one of 3 is refused
      // whole.
      const std::int64_t owned = playerData.ownedCardsCollection.GetOwnedCopies(card);
      // No stack of the back end's holds more.
      if (prize.prizeQuantity < 0 || owned + prize.prizeQuantity > kMaxStackUses) {
        Log::Error("A prize of {} copies cannot be added to {}", prize.prizeQuantity, owned);
        return std::nullopt;
      }
      playerData.ownedCardsCollection.AddCard(card, true, prize.prizeQuantity);
      break;
    }
    case EventPrizeType::MineUnlock: AddMine(playerData, FromJson<InventoryItem>(result)); break;
    case EventPrizeType::RandomCard:
      return AddDrawnCards(playerData, FromJson<std::vector<InventoryItem>>(result));
    case EventPrizeType::XpBoost: playerData.AddXpBoost(FromJson<int>(result)); break;
    // WarlordUnlock would end here too, but GrantEventStagePrize deals with it before calling this
    // function, because granting a warlord answers later through a callback.
    default: return std::nullopt;
  }
  return Cards{};
} catch (const JsonError& error) {
  Log::Error("A prize of the kind {} cannot be read: {}", prize.prizeType, error.what());
  return std::nullopt;
}

}  // namespace

// Checks the balance locally to spare a hopeless call, but the amount finally taken is the
// AmountPaid of the answer. The callback is called without a test, so done must not be empty.
void PlayerDataManager::PayEventEntrance(Completion done) {
  if (!currentlySelectedEvent()) return done(false, {});
  // A copy, because the answer arrives later, when the list may have been rebuilt. It still leads
  // to the same shared record.
  const DisplayedEvent event = *currentlySelectedEvent();
  const TimedEventMainData& definition = *event.eventMainData;
  const bool isFree = definition.eventType == TimedEventType::ClosedDeck && IsFreeArenaAvailable();
  if (!isFree && playerGems < definition.costInGems) {
    Log::Warning("{} costs {} gems, and there are {}", definition.uniqueId, definition.costInGems,
                 playerGems);
    return done(false, {});
  }

  // The answer's record replaces the local one, except for the id and both scores, which are
  // carried over first. Paying also counts as having seen the event.
  const auto enter = [=, this](PlayerTimedEventData entered) {
    PlayerTimedEventData& record = *event.eventPlayerData;
    entered.TimedEventID = record.TimedEventID;
    entered.RankedScore = record.RankedScore;
    entered.NonRankedScore = record.NonRankedScore;
    entered.AlreadySeenFlag = true;
    record = entered;
    // Widened before the sign is turned, so the negation can't overflow. The balance moves before
    // the analytics call below, which reports what is left.
    playerGems = MovedBalance(playerGems, -std::int64_t{record.AmountPaid});
    // Or-ed in, so a paid entry doesn't give back a free one already used.
    dailyLimits.ArenaUsed |= isFree;
    gameAnalytics->SendEventStarted(record.TimedEventID);
    gameAnalytics->SendGemsPurchase(record.AmountPaid, playerGems, "Event: " + record.TimedEventID);
    // A new entry closes the previous run: with a best of 5 and a current count of 7, the best
    // becomes 7 and the current count 0.
    if (event.eventMainData->eventType == TimedEventType::Tournament) {
      tournamentBestVictories =
          std::max(tournamentBestVictories, std::exchange(tournamentCurrentVictories, 0));
    }
    done(true, {});
  };
  CallForResult<PlayerTimedEventData>(
      this, Recorded(FunctionCall("payEventEntrance", definition.uniqueId)), enter,
      FailsQuietly(done), Fails(done));
}

// The back end confirms the stage, then the prize is applied, then the stage moves on and the data
// is saved, and only then does done hear of it. A prize that can't be applied leaves the stage
// where it was.
void PlayerDataManager::GrantEventStagePrize(const std::string& eventId, int eventStage,
                                             const EventPrizeData& prize, PrizeGranted done) {
  const auto fail = [done](const BackendError& error) { done(false, error, {}); };
  const auto succeed = [=, this](const Cards& cards) {
    // Selects by id again because the player may have picked another event meanwhile. If the event
    // is no longer listed, the stage isn't moved, but the prize still counts and is saved.
    if (SelectEventWhere(&TimedEventMainData::uniqueId, eventId)) MoveToNextStage();
    SavePlayerData();
    done(true, {}, cards);
  };
  const auto apply = [=, this](const PrizeStageResult& result) {
    const BackendError unusable{BackendErrorCode::Unknown, "The prize cannot be granted"};
    if (prize.prizeType != EventPrizeType::WarlordUnlock) {
      const std::optional<Cards> cards = ApplyPrize(*this, prize, result.PrizeResult);
      return cards ? succeed(*cards) : fail(unusable);
    }
    // An unreadable army falls back to Neutral, and the grant goes on only if a warlord is found
    // for the result.
    const RawCardScript* hero =
        WarlordOfArmy(TryFromJson<CardArmy>(result.PrizeResult).value_or(CardArmy::Neutral));
    if (!hero) return fail(unusable);
    GrantWarlord(hero, false,
                 [=](bool ok, const BackendError& error) { ok ? succeed({}) : fail(error); });
  };
  CallForResult<PrizeStageResult>(
      this, FunctionCall("onEventStageCompleted", PrizeStageArgs{eventId, eventStage}), apply,
      fail);
}

// Goes past the AdvanceStage test only when that returns true. Tournaments and repeatable events
// then stay in the list, and other events are removed from it.
void PlayerDataManager::MoveToNextStage() {
  if (!currentlySelectedEvent()) return;
  // Copied because the erase below destroys the list's own entry.
  const DisplayedEvent event = *currentlySelectedEvent();
  const TimedEventMainData& definition = *event.eventMainData;
  if (!AdvanceStage(definition, *event.eventPlayerData)) return;

  // Marks the list as out of date until RefreshTimedEvents runs again.
  timedEventsSynced = false;
  if (definition.eventType == TimedEventType::Tournament) return;
  gameAnalytics->SendEventCompleted(definition.uniqueId);
  if (definition.canPlayMultipleTimesFlag) return;
  availableEventsList.erase(availableEventsList.begin() + currentlySelectedEventIndex);
  // The erased position now belongs to the next entry or lies past the end. From Campaign, A, B
  // with B erased, the index falls back to 0, and a campaign still to be completed then takes
  // precedence.
  currentlySelectedEventIndex = 0;
  ChangeCurrentEventToCampaign();
}

void PlayerDataManager::UpdateEventProgress(MatchType matchType, float matchResult,
                                            Completion done) {
  // Only exactly 1 is a win. Any other result, 0.5 for instance, plays the lost animation and is
  // reported as not won.
  const bool won = matchResult == 1;
  matchWonAnimPending = won;
  matchLostAnimPending = !won;
  MatchContext::reloadDungeonsAfterMatch = true;
  if (!currentlySelectedEvent()) {
    Log::Error("{} finished an event match without an event", playerName());
    return done(false, {});
  }

  const DisplayedEvent event = *currentlySelectedEvent();
  const BattleStageArgs args{.eventId = event.eventMainData->uniqueId,
                             .win = won,
                             .xp = GetXPFromMatch(matchType, matchResult),
                             .restartFromBeginningFlag = !event.eventMainData->restartFromLastTime,
                             .tournament = SupportMethods::IsTournamentGame(matchType)};
  const auto apply = [=, this](const EventMatchResult& result) {
    PlayerTimedEventData& record = *event.eventPlayerData;
    // Must come before the stage is judged, since MatchAdvancesStage and RewindFailedRun both
    // receive this record.
    record.AttemptsLeft = result.attempts;
    if (args.tournament) {
      record.StagesLost = result.StagesLost;
      tournamentBestVictories = result.BestTournamentVictories;
      tournamentTotalVictories = result.TournamentTotalVictories;
      tournamentCurrentVictories = result.CurrentTournamentVictories;
      tournamentRank = result.TournamentRank;
    }
    if (heroInUse) heroInUse->expPoints = result.XP;
    // Three outcomes: the run is rewound, the stage advances, or, when the match would advance it
    // but the event is no longer listed, neither happens. All three report success, because the
    // back end has accepted the match.
    if (!MatchAdvancesStage(*event.eventMainData, record, won)) {
      RewindFailedRun(*event.eventMainData, record);
    } else if (SelectEventWhere(&TimedEventMainData::uniqueId, args.eventId)) {
      MoveToNextStage();
    }
    done(true, {});
  };
  CallForResult<EventMatchResult>(this, Recorded(FunctionCall("onBattleEventStageFinished", args)),
                                  apply, FailsQuietly(done), Fails(done));
}

// Without a selected event nothing is written, so this never clears an earlier value.
void PlayerDataManager::UpdateCurrentEventMatchOnlineData() {
  if (const DisplayedEvent* event = currentlySelectedEvent()) {
    UpdateOnlineString("CurrentPlayingEvent", event->eventMainData->uniqueId);
  }
}

}  // namespace sb
