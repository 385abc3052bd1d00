// The queue that a battle action waits in. A higher one is always emptied first.
#pragma once

#include "base/enums.h"

namespace sb {

enum class ActionPriority { Player, Instant, Interrupt };
BOOST_DESCRIBE_ENUM(ActionPriority, Player, Instant, Interrupt)

}  // namespace sb
