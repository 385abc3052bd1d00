/*
 * Copies a hand enchantment along with its card effect, which a plain copy would share with the
 * original.
 */
#include "cards/model/hand_effect.h"

namespace sb {

HandEffectPtr HandEffect::GetNewInstanceOfThisEffect() const {
  auto copy = std::make_shared<HandEffect>(*this);
  copy->cardEffect = cardEffect->GetNewInstanceOfThisEffect();
  // The mark keeps CardEffect::CanAbsorb from merging it.
  copy->cardEffect->sharedByHand = true;
  return copy;
}

}  // namespace sb
