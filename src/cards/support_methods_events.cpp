// The texts and states of timed events.
#include "cards/support_methods.h"
#include "engine/localization.h"
#include "meta/events/displayed_event.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// An event can borrow another's texts through eventTextFrom; if that is empty its own id is used.
// For an id of "X" and the part "StageName2" the key is "Event_Description/X/StageName2".
std::string EventText(const TimedEventMainData& event, const std::string& part) {
  const std::string& id = event.eventTextFrom.empty() ? event.uniqueId : event.eventTextFrom;
  return Translate("Event_Description/" + id + "/" + part);
}

// All that shows of a free run that is over but unclaimed, even if the deck has left the game.
bool HoldsClosedDeck() {
  // The singleton may be null, which counts as holding no deck. Only a size of exactly one
  // qualifies, so an empty or a longer deck gives false.
  const PlayerDataManager* playerData = PlayerDataManager::singletonManager;
  return playerData && playerData->currentClosedDeck.size() == 1;
}

}  // namespace

std::string SupportMethods::GetLocalizedEventTitle(const TimedEventMainData& eventData) {
  return EventText(eventData, "Title");
}

std::string SupportMethods::GetLocalizedEventSubTitle(const TimedEventMainData& eventData) {
  return EventText(eventData, "SubTitle");
}

std::string SupportMethods::GetLocalizedEventDesc(const TimedEventMainData& eventData) {
  return EventText(eventData, "Desc");
}

std::string SupportMethods::GetLocalizedStageTitle(const TimedEventMainData& eventData,
                                                   int stageNum) {
  return EventText(eventData, "StageName" + std::to_string(stageNum));
}

std::string SupportMethods::GetLocalizedStageDesc(const TimedEventMainData& eventData,
                                                  int stageNum) {
  return EventText(eventData, "StageDesc" + std::to_string(stageNum));
}

// Attempts left make an event of any type active. A tournament also counts once its completed flag
// is set, and a closed deck event once something was paid or the player data holds a one-entry
// deck. Both pointers in the event must be set.
bool SupportMethods::IsDisplayedEventActive(const DisplayedEvent& displayedEvent) {
  const PlayerTimedEventData& progress = *displayedEvent.eventPlayerData;
  const TimedEventType type = displayedEvent.eventMainData->GetEventType();
  return progress.AttemptsLeft > 0 ||
         (type == TimedEventType::Tournament && progress.EventCompletedFlag) ||
         (type == TimedEventType::ClosedDeck && (progress.AmountPaid > 0 || HoldsClosedDeck()));
}

// A level equal to the minimum is enough. An active event stays unlocked even below it: with a
// minimum of 5 and a level of 4, a run with attempts left can still be opened.
bool SupportMethods::IsDisplayedEventLocked(int highestWarlordLevel,
                                            const DisplayedEvent& displayedEvent) {
  return highestWarlordLevel < displayedEvent.eventMainData->minWarlordLevel &&
         !IsDisplayedEventActive(displayedEvent);
}

}  // namespace sb
