// The pictures of events and of the places where battles are fought.
#pragma once

#include "engine/asset_id.h"
#include "protocol/records/card_army.h"
#include "protocol/records/event_kinds.h"

namespace sb {

struct EventSprites {
  static Picture GetPrizeSprite(EventPrizeType prizeType, CardArmy cardArmy);

  static Picture GetBgSprite(EventBattleBg bg);
  static Picture GetArmyBgSprite(CardArmy army);
};

}  // namespace sb
