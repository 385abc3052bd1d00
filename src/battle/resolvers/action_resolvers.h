// What each kind of queued action does. An action is finished when its resolver ends.
#pragma once

#include "battle/battle_action.h"
#include "battle/battle_concern.h"

namespace sb {

enum class CemeteryActionType;

// Routines take their action by value: a coroutine keeps such a parameter in its own frame, while
// a reference could dangle after the first wait. The plain functions finish before they return and
// may take a reference. Card pointers are not owned, so the cards must outlive the routine.
class ActionResolvers : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  // The moves of a side. Each is checked again first.
  Routine ResolveAttack(BattleAction action);
  // A unit that wants a target and has none yet is played first and asks afterwards; such a play
  // can still be taken back.
  Routine ResolvePlayCardFromHand(BattleAction action);
  Routine ResolvePlayActiveAbility(BattleAction action);

  // Damage, healing and death.
  Routine ResolveDoDamage(BattleAction action);
  Routine ResolveMultiDamage(BattleAction action);
  Routine ResolveHeal(BattleAction action);
  // Leaves the unit in play; ResolveMinionDeath takes it out. Both do nothing for a unit that is
  // no longer waiting to die.
  Routine ResolveBackLash(CardScript* unit);
  Routine ResolveMinionDeath(CardScript* unit);

  // Units that arrive, change or change sides.
  Routine ResolveSummonUnit(BattleAction action);
  Routine ResolveTransformUnit(BattleAction action);
  Routine ResolveStealMinion(BattleAction action);
  Routine ResolveExchangeMinion(BattleAction action);
  // Attacks and deaths ask for this through AddReassembleMinionsOrder instead of moving units
  // themselves.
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

 private:
  // What all moves share.
  void RefuseMove(const BattleAction& move);
  void SendMove(const BattleAction& move);
  void RecordMove(const BattleAction& move, CemeteryActionType kind);
  // Used for the opponent's attacks and targeted spells, where the local player has not seen the
  // aiming.
  Routine ShowAim(Vec2 from, const CardScript* target);

  // The two targets differ only for a berserk attacker, which may strike another unit than the
  // chosen one.
  Routine Swing(CardScript* attacker, const CardScript* chosenTarget, CardScript* target);
  // The witnesses are gathered by the caller before any damage, so that units killed by the blow
  // are still among them.
  Routine LandBlow(CardScript* attacker, CardScript* target, CardList witnesses);
  void PlayDamageSound(DamageInfo damage, bool isMelee);

  Routine PresentCard(CardScript* card, bool fromEnemyHand);
  Routine PlaceUnit(CardScript* unit, Vec2 dropPosition);
  Routine TakeEffect(BattleAction move);
  // Ends in one of two ways: the move is paid for and completed, or the card is back in the hand
  // as it was.
  Routine PlayUnitAndAskForTarget(BattleAction move);
  void CompletePlay(const BattleAction& move);
  void PayCardCost(const CardScript* card);
  void PayActiveAbilityCost(const CardScript* card);

  void EnterPlay(CardScript* unit);
  // Used for deaths and for plays that are given up.
  void LeavePlay(CardScript* unit);
  Routine StandDown(CardScript* unit);
  void WithdrawAuras(CardScript* unit, CardScript* secondUnit = nullptr);
  void RenewAuras(CardScript* unit, CardScript* secondUnit = nullptr);
  void TransformWarlord(CardScript* warlord);

  Routine RecallFromBoard(CardScript* unit);
  Routine RecallFromCemetery(CardScript* card, bool side);
  Routine Unveil(CardScript* card, Vec2 from, Vec2 to);
  void WrestFromPointer(CardScript* card);
  void UpdateHandEffects();
  CardArmy ArmyOf(bool side) const;

  void ProcessManaBuff(bool isPlayer, const ManaBuff& buff);
  // Either node may be gone when the delay is over. The effect is then left out, but the time
  // still passes.
  Routine PlayAnim(AnimInfo anim, Ref<Node> from, Ref<Node> to);
};

}  // namespace sb
