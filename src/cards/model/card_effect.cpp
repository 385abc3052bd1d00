/*
 * Copies enchantments and decides which of them may merge. CanAbsorb rests on SameTimingAsEffect,
 * and only changes of stats from the same known card can merge.
 */
#include "cards/model/card_effect.h"

namespace sb {

// The copy is a separate object, so a queued removal of one never names the other.
CardEffectPtr CardEffect::GetNewInstanceOfThisEffect() const {
  return std::make_shared<CardEffect>(*this);
}

bool CardEffect::SameTimingAsEffect(const CardEffect& other) const {
  return untilEndOfTurn == other.untilEndOfTurn &&
         untilPlayerTurnStart == other.untilPlayerTurnStart &&
         untilFollowingPlayerTurnStart == other.untilFollowingPlayerTurnStart;
}

// Merged effects end together, so they must agree on everything that ends them.
bool CardEffect::CanAbsorb(const CardEffect& arriving) const {
  // A shared object lies on several cards, so adding to it would change them all.
  if (arriving.doNotStack || sharedByHand || arriving.sharedByHand) return false;
  return buffType == BuffType::addStats && arriving.buffType == BuffType::addStats &&
         enchantingCard && enchantingCard == arriving.enchantingCard &&
         SameTimingAsEffect(arriving) && extrinsic == arriving.extrinsic &&
         permanentBuff == arriving.permanentBuff;
}

}  // namespace sb
