// What each kind of queued action does. An action is finished when its resolver ends.
#pragma once

#include "battle/battle_action.h"
#include "battle/battle_concern.h"

namespace sb {

class ActionResolvers : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  // The moves of a side. Each is checked again first.
  Routine ResolveAttack(BattleAction action);
  Routine ResolvePlayCardFromHand(BattleAction action);
  Routine ResolvePlayActiveAbility(BattleAction action);

  // Damage, healing and death.
  Routine ResolveDoDamage(BattleAction action);
  Routine ResolveMultiDamage(BattleAction action);
  Routine ResolveHeal(BattleAction action);
  Routine ResolveBackLash(CardScript* unit);
  Routine ResolveMinionDeath(CardScript* unit);

  // Units that arrive, change or change sides.
  Routine ResolveSummonUnit(BattleAction action);
  Routine ResolveTransformUnit(BattleAction action);
  Routine ResolveStealMinion(BattleAction action);
  Routine ResolveExchangeMinion(BattleAction action);
  Routine ResolveReassembleMinions(bool isPlayer);

  // Hands and the graveyard.
  Routine ResolveCreateHandCard(BattleAction action);
  Routine ResolveRecallToHand(BattleAction action);
  Routine ResolveDiscardFromHand(BattleAction action);
  Routine ResolveStealFromHand(BattleAction action);
  Routine ResolveCopyUnitInCemetery(BattleAction action);

  // Effects and mana.
  Routine ResolveAddEffect(CardScript* targetCard, CardEffectPtr cardEffect);
  Routine ResolveRemoveEffect(CardScript* targetCard, CardEffectPtr cardEffect);
  Routine ResolveEnsnare(CardScript* targetCard);
  Routine ResolveChangeMaxHealth(CardScript* targetCard, int value);
  Routine ResolveChangeBaseAttack(CardScript* targetCard, int value);
  void ResolveAddHandEffect(const BattleAction& action);
  void ResolveDisenchantUnit(const BattleAction& action);
  void ResolveManaBuff(const BattleAction& action);

  // Animations. One that the queue is not to wait for is started on its own.
  Routine ResolveAnim(BattleAction action);
  Routine ResolveAbilityIconAnim(CardScript* card, bool waitForAnim);
  Routine ResolveActiveAbilityAnim(BattleAction action);
  Routine ResolveGrowthAnim(CardScript* card);
};

}  // namespace sb
