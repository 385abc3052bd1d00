/*
 * Shows one event on its map slot and passes a click on it to the menu. The event is stored when
 * displayed, so DisplayTimedEvent has to run before a click means anything.
 */
#include "meta/events/event_button_slot.h"

#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/widgets/click_navigation.h"
#include "meta/events/event_sprites.h"
#include "meta/events/menu_timed_events.h"

namespace sb {

void EventButtonSlot::DisplayTimedEvent(const DisplayedEvent& timedEvent, double minsLeft,
                                        bool isEventLocked, int warlordLevel, bool chosenDungeon,
                                        bool epicModeSelected) {
  eventDisplayed = timedEvent;
  // Negative minutes, or an event without the timed flag, hide the plate along with its text.
  const bool countsDown = minsLeft >= 0 && timedEvent.eventMainData->timedDungeonFlag;
  timeLeftText->SetText(countsDown ? intToStringTimeLeft(minsLeft) : "");
  timeLeftText->Parent()->SetActive(countsDown);

  blockedEventSprite->SetActive(isEventLocked);
  blockLevelText->SetText(std::to_string(warlordLevel));
  // A locked event is not announced as new, even if the player has never seen it.
  newEventText->SetActive(!isEventLocked && !timedEvent.eventPlayerData->AlreadySeenFlag);
  tournamentIcon->SetActive(!isEventLocked);
  tournamentIcon->SetPicture(EventSprites::GetEventMapIcon(timedEvent));

  switchableButton->SetPressedState(chosenDungeon);
  activeEventLight->SetActive(epicModeSelected ||
                              SupportMethods::IsDisplayedEventActive(timedEvent));
}

std::string EventButtonSlot::intToStringTimeLeft(double minsLeft) {
  constexpr double kHour = 60, kDay = 24 * kHour, kMostDays = 999;
  const auto label = [](double count, char unit) {
    return fmt::format("{}{} {}", static_cast<int>(count), unit,
                       Translate("MainMenu/Events/TimeLeft"));
  };
  // Fractions are cut off, not rounded: 90 minutes give "1h" and 1500 give "1d", each followed by
  // the translated words. Exactly 1440 is not more than a day, so it reads "24h". Days stop at
  // 999.
  if (minsLeft > kDay) return label(std::min(minsLeft / kDay, kMostDays), 'd');
  return minsLeft < kHour ? label(minsLeft, 'm') : label(minsLeft / kHour, 'h');
}

void EventButtonSlot::ClickDungeonItem() { manager->ClickEventSlot(eventDisplayed); }

}  // namespace sb
