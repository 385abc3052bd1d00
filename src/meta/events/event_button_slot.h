// One place on the event map, and the button of the event that is held there.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "meta/events/displayed_event.h"

namespace sb {

class ClickButtonNavigationSwitchableInt;
class MenuTimedEvents;
class Sprite;
class Text;

class EventButtonSlot : public Component {
 public:
  MenuTimedEvents* manager = nullptr;
  EventLocation mapLocation = EventLocation::Plains;
  ClickButtonNavigationSwitchableInt* switchableButton = nullptr;
  Text* timeLeftText = nullptr;  // Its parent is the plate that comes and goes.
  Node* newEventText = nullptr;
  Node* activeEventLight = nullptr;
  Node* blockedEventSprite = nullptr;
  Text* blockLevelText = nullptr;    // On the lock.
  Sprite* tournamentIcon = nullptr;  // The map icon of any kind of event.

  DisplayedEvent eventDisplayed;

  void DisplayTimedEvent(const DisplayedEvent& timedEvent, double minsLeft, bool isEventLocked,
                         int warlordLevel, bool chosenDungeon, bool epicModeSelected);
  static std::string intToStringTimeLeft(double minsLeft);

  void ClickDungeonItem();
  Handlers GetHandlers() override { return {SB_HANDLER(ClickDungeonItem)}; }
};

}  // namespace sb
