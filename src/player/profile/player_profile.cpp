/*
 * Works out small answers from the profile's stored fields; nothing is cached, so each call
 * reflects the lists and the clock as they are then.
 */
#include "player/profile/player_profile.h"

#include <algorithm>

#include "base/math.h"
#include "player/profile/online_player_data.h"

namespace sb {

DisplayedEvent* PlayerProfile::currentlySelectedEvent() {
  if (!HasIndex(availableEventsList, currentlySelectedEventIndex)) return nullptr;
  // Points into the vector, so it must not be kept once the list is rebuilt or grows.
  return &availableEventsList[currentlySelectedEventIndex];
}

int PlayerProfile::GetCompletedEventsCount() const {
  return static_cast<int>(
      std::ranges::count_if(playerEventData, &PlayerTimedEventData::EventCompletedFlag));
}

bool PlayerProfile::IsEventCompleted(std::string_view eventId) const {
  return std::ranges::any_of(playerEventData, [eventId](const auto& record) {
    return record->TimedEventID == eventId && record->EventCompletedOnceFlag;
  });
}

int PlayerProfile::currentSeason() const {
  return onlinePlayerData ? onlinePlayerData->SeasonData.SeasonNumber : 0;
}

bool PlayerProfile::CanCancelQuest() const {
  // A full 24 hours must pass, not just a change of date: after a cancel at 18:00, the next is
  // possible from 18:00 the day after.
  return Clock::UtcNow() - lastTimeQuestCancel >= std::chrono::days(1);
}

}  // namespace sb
