/*
 * Decides whether an effect may land on a card: dead or removed cards, disenchanted sources, stat
 * swaps on heroes and effects without substance are refused.
 */
#include "board/card/card_script.h"

namespace sb {

bool CardScript::AcceptsEffect(const CardEffect& effect) const {
  using enum CardStateOptions;
  if (cardState == waitingToDie || cardState == inCemetery || cardState == removedFromGame)
    return false;
  if (effect.enchantingCard && effect.enchantingCard->disenchanted) return false;
  if (effect.buffType == BuffType::swapStats) return cardType() != CardTypeOptions::hero;
  return effect.buffType != BuffType::none && effect.buffType != BuffType::skipCardDraw;
}

}  // namespace sb
