// An event on offer: its definition, paired with the player's record of it.
#pragma once

#include <memory>

#include "protocol/records/timed_event.h"

namespace sb {

struct DisplayedEvent {
  std::shared_ptr<PlayerTimedEventData> eventPlayerData;  // The profile's own record.
  std::shared_ptr<TimedEventMainData> eventMainData;
};

}  // namespace sb
