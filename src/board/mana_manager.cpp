/*
 * Shows the mana of one side as gems, switched on up to the total and filled up to the available
 * amount, and as two numbers.
 */
#include "board/mana_manager.h"

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void ManaManager::ShowMana(int totalMana, int availableMana) {
  for (int i = 0; i < Count(manaSlots); ++i) {
    manaSlots[i].usedSprite->SetActive(i < totalMana);
    SetFilled(manaSlots[i], i < availableMana);
  }
  manaText->SetText(std::to_string(availableMana));
  totalText->SetText("/" + std::to_string(totalMana));
}

void ManaManager::SetFilled(ManaGem& gem, bool filled) const {
  // The exchange stores the new state and yields the old one, so only a gem that changes starts a
  // fade.
  if (std::exchange(gem.filled, filled) != filled)
    gem.manaIcon->FadeTo(filled ? 1 : 0, timeToRefillMana);
}

}  // namespace sb
