/*
 * Tells whose side a damage comes from, and logs an error when it has no source.
 */
#include "cards/model/damage_info.h"

#include "base/log.h"
#include "board/card/card_script.h"

namespace sb {

bool DamageInfo::IsPlayer() const {
  if (actingCard) return actingCard->isPlayer;
  Log::Error("This damage has no source, so it counts as the player's");
  return true;
}

}  // namespace sb
