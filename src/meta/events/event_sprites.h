// The pictures of events and of the places where battles are fought.
#pragma once

#include "engine/asset_id.h"
#include "protocol/records/card_army.h"
#include "protocol/records/event_kinds.h"

namespace sb {

struct DisplayedEvent;

struct EventSprites {
  static const Picture stageFinishedSprite, stageFailedSprite, stageCurrentSprite;
  static const Picture closedCofferSprite, openCofferSprite;
  static const Picture eventIntroSprite;  // For what has no picture of its own.

  // The empty picture for an event that has none.
  static Picture GetEventMapIcon(const DisplayedEvent& displayedEvent);
  static Picture GetEventIntro(EventBattleBg bg);
  static Picture GetStageSprite(TimedEventStageType stageType);
  static Picture GetPrizeSprite(EventPrizeType prizeType, CardArmy cardArmy);

  static Picture GetBgSprite(EventBattleBg bg);
  static Picture GetArmyBgSprite(CardArmy army);
};

}  // namespace sb
