// The kinds of card, and the sets that cards are released in.
#pragma once

#include <boost/describe/enum.hpp>

namespace sb {

// A hero is a warlord; the last four are a warlord's skills.
enum class CardTypeOptions {
  minion,
  nonTargetSpell,
  targetedSpell,
  hero,
  building,
  heroPower,
  heroTrait,
  defenseBonus,
  mercenaryBonus
};
BOOST_DESCRIBE_ENUM(CardTypeOptions, minion, nonTargetSpell, targetedSpell, hero, building,
                    heroPower, heroTrait, defenseBonus, mercenaryBonus)

enum class CardExpansionType {
  Default = 1,
  Expansion1 = 10,
  ZevevAdi = 20,
  Verur1 = 30,
  Verur2 = 40,
  Verur3 = 50,
  Verur4 = 60,
  Expansion4 = 70
};
BOOST_DESCRIBE_ENUM(CardExpansionType, Default, Expansion1, ZevevAdi, Verur1, Verur2, Verur3,
                    Verur4, Expansion4)

}  // namespace sb
