// A change of mana that an ability asks for.
#pragma once

#include "base/fields.h"

namespace sb {

struct ManaBuff {
  int manaAmount = 1;  // Negative takes mana away.
  bool friendlyPlayer = false;
  bool enemyPlayer = false;
  bool createMana = true;  // Slots are added or destroyed, not only filled or spent.
  bool refillMana = true;
  bool untilEndOfTurn = false;

  SB_FIELDS(manaAmount, friendlyPlayer, enemyPlayer, createMana, refillMana, untilEndOfTurn)
};

}  // namespace sb
