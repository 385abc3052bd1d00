// The armies that cards, warlords, packs and prizes belong to.
#pragma once

#include <boost/describe/enum.hpp>

namespace sb {

enum class CardArmy {
  Neutral = 0,
  Elves = 1,
  Orcs = 2,
  Vampires = 3,
  Undead = 4,
  Knight = 5,
  Watcher = 6
};
BOOST_DESCRIBE_ENUM(CardArmy, Neutral, Elves, Orcs, Vampires, Undead, Knight, Watcher)

}  // namespace sb
