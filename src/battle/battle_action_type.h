// The kinds of battle action. The names of the moves travel between two devices.
#pragma once

#include "base/enums.h"

namespace sb {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(BattleActionType,
    undefined, attack, createMinion, drawCard, minionDeath, playCardFromHand, showEnemyCard,
    reorderMinionsInPlay, doDamage, doMultiDamage, heal, playAnim, playHeroPower, backLash, endTurn,
    addEffect, removeEffect, ensnare, changeHealth, changeAttack, summonUnit, abilityIconAnim,
    disenchantUnit, createHandCard, replaceHeroPower, addHandEffect, recallToHand, transformUnit,
    discardFromHand, copyUnitInCemetery, playActiveAbility, playActiveAbilityAnim, mulligan,
    returnToDeck, manaBuff, refillMana, remotePlayerAction, startPvPTurn, stealFromHand,
    exchangeMinion, stealMinion, growthAnim)
// clang-format on

}  // namespace sb
