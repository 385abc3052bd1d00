// The effects that a battle plays by role, read from content/art/battle_anims.json.
#pragma once

#include "base/fields.h"
#include "engine/asset_id.h"

namespace sb {

// Get hands out one shared set that callers can only read, so a change to the content shows in
// every battle of the run.
struct BattleAnims {
  static const BattleAnims& Get();

  Effect abilityIconAura, levelUpAnim, playSpellNonTargetAnim, playSpellTargetedAnim,
      victoryPostBattleAnim, healAnim, minionDeathAnim, warlordDeathAnim, condemnAnim,
      condemnActiveAnim, ensnareAnim, bloodLinkAnim, backlashAnim, attackSmallAnim, attackBigAnim,
      hasteAnim, growthAnim, growthEnemyAnim, manaCostAura;

  // Names the same members as the declaration above. An effect that is added, renamed or removed
  // there has to be changed here too.
  SB_FIELDS(abilityIconAura, levelUpAnim, playSpellNonTargetAnim, playSpellTargetedAnim,
            victoryPostBattleAnim, healAnim, minionDeathAnim, warlordDeathAnim, condemnAnim,
            condemnActiveAnim, ensnareAnim, bloodLinkAnim, backlashAnim, attackSmallAnim,
            attackBigAnim, hasteAnim, growthAnim, growthEnemyAnim, manaCostAura)
};

}  // namespace sb
