/*
 * Registers the debug handlers by name and passes what they ask for to the manager, cards as
 * Instant actions and mana as Interrupt ones, with isPlayer choosing the side.
 */
#include "battle/hud/test_buttons.h"

#include "battle/battle_manager.h"
#include "cards/model/mana_buff.h"

namespace sb {

Handlers TestButtons::GetHandlers() {
  return {SB_HANDLER(DebugAddPlayerCard), SB_HANDLER(DebugAddEnemyCard),
          SB_HANDLER(DebugAddPlayerMana), SB_HANDLER(DebugAddEnemyMana)};
}

void TestButtons::AddCard(const RawCardScript* createdCard, bool isPlayer) {
  manager->AddNewCardToHand(createdCard, isPlayer, {0, 0}, {0, 0}, ActionPriority::Instant);
}

void TestButtons::AddMana(bool isPlayer) {
  manager->AddManaBuff(isPlayer, {.friendlyPlayer = true}, ActionPriority::Interrupt);
}

}  // namespace sb
