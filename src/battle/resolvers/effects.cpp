// Effects on cards and hands, and changes of mana.
#include <cstdlib>

#include "battle/battle_manager.h"
#include "battle/resolvers/action_resolvers.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "board/player_manager.h"

namespace sb {

Routine ActionResolvers::ResolveAddEffect(CardScript* targetCard, CardEffectPtr cardEffect) {
  return targetCard->AddEffect(std::move(cardEffect));
}

Routine ActionResolvers::ResolveRemoveEffect(CardScript* targetCard, CardEffectPtr cardEffect) {
  return targetCard->RemoveEffect(std::move(cardEffect));
}

Routine ActionResolvers::ResolveEnsnare(CardScript* targetCard) { return targetCard->Ensnare(); }

Routine ActionResolvers::ResolveChangeMaxHealth(CardScript* targetCard, int value) {
  return targetCard->ChangeMaxHealth(value);
}

Routine ActionResolvers::ResolveChangeBaseAttack(CardScript* targetCard, int value) {
  return targetCard->ChangeBaseAttack(value);
}

void ActionResolvers::ResolveAddHandEffect(const BattleAction& action) {
  manager->GetPlayerHand(action.isPlayer)->AddHandEffect(action.handEffect);
}

void ActionResolvers::ResolveDisenchantUnit(const BattleAction& action) {
  CardScript* const unit = action.targetCard;
  // A unit that is already in the cemetery gets no reaction and no broadcast.
  if (unit->cardState == CardStateOptions::inCemetery) return;

  // The unit reacts first, then the others hear of it, and the hands are recomputed last so that
  // they reflect what those reactions changed.
  unit->ReactToUnitDisenchanted(unit);
  manager->BroadcastUnitDisenchanted(unit);
  UpdateHandEffects();
}

void ActionResolvers::ResolveManaBuff(const BattleAction& action) {
  // Friendly and enemy are relative to the side of the action. With both flags set, each side gets
  // the full amount.
  if (action.manaBuff.friendlyPlayer) ProcessManaBuff(action.isPlayer, action.manaBuff);
  if (action.manaBuff.enemyPlayer) ProcessManaBuff(!action.isPlayer, action.manaBuff);
}

// The sign of the amount chooses between giving and taking, and its size is the number of rounds.
// An amount of -2 with `createMana` destroys two slots, and with `refillMana` alone it spends two
// mana. `createMana` is tested first, so when both are set `refillMana` is only passed on to
// AddNewMana. Zero does nothing.
void ActionResolvers::ProcessManaBuff(bool isPlayer, const ManaBuff& buff) {
  PlayerManager& side = *manager->GetPlayerManager(isPlayer);
  const bool gives = buff.manaAmount > 0;
  for (int gem = 0; gem < std::abs(buff.manaAmount); ++gem) {
    if (buff.createMana && gives) {
      side.AddNewMana(buff.refillMana, buff.untilEndOfTurn);
    } else if (buff.createMana) {
      side.DestroyManaSlot();
    } else if (buff.refillMana && gives) {
      side.RefillOneMana();
    } else if (buff.refillMana) {
      side.UseMana(1);
    }
  }
}

}  // namespace sb
