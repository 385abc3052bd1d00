/*
 * Works out which timed events the player may see, pairs each with a progress record, and decides
 * which one is selected. RefreshTimedEvents rebuilds availableEventsList from
 * availableTimedEvents, and the click methods then move currentlySelectedEventIndex within that
 * list. The records are shared with the profile's playerEventData, so progress written through a
 * list entry is also progress in the profile. The index only means something for the list as it
 * stands, so whatever rebuilds or shortens the list must choose it again.
 */
#include "base/log.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "meta/events/event_state.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "protocol/records/event_progress.h"

namespace sb {
namespace {

// Which event the list opens on: the highest claim, and of equal ones the last.
enum class Claim { None, HasAttempts, Pinned, Campaign };

Claim ClaimOf(const DisplayedEvent& event, std::string_view selectedTournament) {
  const TimedEventMainData& definition = *event.eventMainData;
  if (definition.eventType == TimedEventType::Campaign) return Claim::Campaign;
  if (definition.eventType == TimedEventType::ClosedDeck ||
      definition.uniqueId == selectedTournament) {
    return Claim::Pinned;
  }
  return event.eventPlayerData->AttemptsLeft > 0 ? Claim::HasAttempts : Claim::None;
}

// Searches from the back, so the newest record wins when an event has several. If there is none, a
// fresh record is appended, which means that merely listing an event adds it to the profile.
std::shared_ptr<PlayerTimedEventData> RecordFor(PlayerProfile& profile,
                                                const TimedEventMainData& event) {
  auto& records = profile.playerEventData;
  const auto last = std::find_if(records.rbegin(), records.rend(), [&](auto& record) {
    return record->TimedEventID == event.uniqueId;
  });
  if (last != records.rend()) return *last;
  return records.emplace_back(std::make_shared<PlayerTimedEventData>(event));
}

bool HasCompleted(const PlayerProfile& profile, std::string_view eventId) {
  return std::ranges::any_of(profile.playerEventData, [&](const auto& record) {
    return record->TimedEventID == eventId && record->EventCompletedFlag;
  });
}

}  // namespace

// The checks are joined by "and": the first that fails hides the event. A blocking event counts as
// done if either IsEventCompleted or a record in the profile says so.
bool PlayerDataManager::IsEventAvailable(const TimedEventMainData& event) const {
  if (!IsWithinDates(event, Clock::UtcNow())) return false;
  if (!event.canPlayMultipleTimesFlag && HasCompleted(*this, event.uniqueId)) return false;

  const std::string& blocker = event.blockingEventID;
  if (!blocker.empty() && !IsEventCompleted(blocker) && !HasCompleted(*this, blocker)) return false;

  // Neutral means open to every army. A campaign must match both the first army and the warlord in
  // use: an Orcs campaign stays hidden from a player who began with Elves, even while an Orcs
  // warlord is in use.
  if (const CardArmy army = event.exclusiveForArmy; army != CardArmy::Neutral) {
    if (event.eventType == TimedEventType::Campaign && army != initialArmy) return false;
    if (!heroInUse || heroInUse->cardScript->cardArmy != army) return false;
  }
  return event.mustNotOwnArmy == CardArmy::Neutral ||
         std::ranges::none_of(ownedHeroCollection, [&](const auto& hero) {
           return hero->cardScript->cardArmy == event.mustNotOwnArmy;
         });
}

void PlayerDataManager::RefreshTimedEvents(Completion done) {
  if (initialArmy == CardArmy::Neutral) {
    Log::Error("The first army is not known");
    if (heroInUse && GetHighestWarlordLevel() <= 2) initialArmy = heroInUse->cardScript->cardArmy;
  }
  const DisplayedEvent* selected = currentlySelectedEvent();
  const bool onTournament =
      selected && selected->eventMainData->eventType == TimedEventType::Tournament;
  // The id is copied out before the list is cleared below, so nothing after that relies on the
  // selected pointer.
  const std::string selectedTournament = onTournament ? selected->eventMainData->uniqueId : "";

  availableEventsList.clear();
  // Starting at HasAttempts keeps an event with the claim None from ever taking the selection.
  // With claims HasAttempts, Pinned, HasAttempts, Pinned the index goes to 0, then 1, stays there,
  // and ends on 3.
  Claim best = Claim::HasAttempts;
  for (const auto& event : availableTimedEvents) {
    if (!IsEventAvailable(*event)) continue;
    availableEventsList.push_back({RecordFor(*this, *event), event});
    if (const Claim claim = ClaimOf(availableEventsList.back(), selectedTournament);
        claim >= best) {
      best = claim;
      currentlySelectedEventIndex = Count(availableEventsList) - 1;
    }
  }
  timedEventsSynced = true;
  if (done) done(true, {});
}

// The loop doesn't stop at a match, so the last campaign not yet completed once is chosen. Without
// one the selection stays as it was.
void PlayerDataManager::ChangeCurrentEventToCampaign() {
  for (int i = 0; i < Count(availableEventsList); ++i) {
    const DisplayedEvent& event = availableEventsList[i];
    if (event.eventMainData->eventType == TimedEventType::Campaign &&
        !event.eventPlayerData->EventCompletedOnceFlag) {
      currentlySelectedEventIndex = i;
    }
  }
}

// Compares one string member, chosen by the caller, across the list and selects the first match. A
// miss leaves the selection alone and returns false, so callers that go on to act on the selected
// event must check the result.
bool PlayerDataManager::SelectEventWhere(std::string TimedEventMainData::*field,
                                         const std::string& value) {
  for (int i = 0; i < Count(availableEventsList); ++i) {
    if (*availableEventsList[i].eventMainData.*field != value) continue;
    currentlySelectedEventIndex = i;
    return true;
  }
  Log::Warning("No event on offer goes with {}", value);
  return false;
}

void PlayerDataManager::ClickEventSelect(const DisplayedEvent& event) {
  if (!SelectEventWhere(&TimedEventMainData::uniqueId, event.eventMainData->uniqueId)) return;
  // An event above the player's level can be selected but isn't marked as seen, so it still counts
  // as new once the level is reached.
  if (GetHighestWarlordLevel() >= event.eventMainData->minWarlordLevel) MarkEventSeen();
}

// An epic event names its basic one in epicForId. This direction therefore searches that field for
// the basic id, while the way back looks up the id the epic event holds.
void PlayerDataManager::ClickEpicModeOfEvent(const DisplayedEvent& basicEvent) {
  SelectEventWhere(&TimedEventMainData::epicForId, basicEvent.eventMainData->uniqueId);
}

void PlayerDataManager::ClickNonEpicModeOfEvent(const DisplayedEvent& epicEvent) {
  SelectEventWhere(&TimedEventMainData::uniqueId, epicEvent.eventMainData->epicForId);
}

void PlayerDataManager::MarkEventSeen(Completion done) {
  const DisplayedEvent* event = currentlySelectedEvent();
  // The exchange sets the flag at once and tells whether it was set before, so the back end is
  // called only for the first sighting. A repeat reports success straight away, and no selection
  // reports failure.
  if (event && !std::exchange(event->eventPlayerData->AlreadySeenFlag, true)) {
    return CallForEffect(this, FunctionCall("markEventSeen", event->eventMainData->uniqueId), done);
  }
  if (done) done(event != nullptr, {});
}

// The value -1 stands for an event without a countdown.
double PlayerDataManager::GetTimedEventMinsLeft(const DisplayedEvent& event) {
  if (!event.eventMainData->timedDungeonFlag) return -1;
  return TotalMinutes(event.eventMainData->endDate.GetNormalDate() - Clock::UtcNow());
}

// Returns null after logging when the name is unknown, so callers must test the pointer.
const PrebuiltDeck* PlayerDataManager::GetEnemyAIDeck(std::string_view deckName) const {
  const PrebuiltDeck* deck = availableEventDecks.Find(deckName);
  if (!deck) Log::Error("Can't find enemy AI deck for event; searching for {}", deckName);
  return deck;
}

}  // namespace sb
