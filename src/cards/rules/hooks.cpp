// How a card's definition answers what happens in a battle: whether it reacts, and with which
// steps.
#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/rules/comparisons.h"

namespace sb {
namespace {

// A random program with two or more standard steps runs just one of them and leaves its custom
// steps out. Otherwise the standard steps run in list order and the custom steps follow. With
// three standard steps, the draw over 0 to 3 has to yield 0, 1 or 2, so the index relies on
// GetRandomInt leaving out its upper bound.
void ResolveAbilities(const StandardSteps& standardSteps, const CustomSteps& customSteps,
                      BattleManager& manager, const AbilityData& context, bool random) {
  // With a single standard step there is nothing to choose, so no random number is spent and the
  // custom steps still run.
  if (random && standardSteps.size() > 1) {
    standardSteps[manager.GetRandomInt(0, Count(standardSteps))].PlayAbility(manager, context);
    return;
  }
  for (const StandardAbilityLogic& step : standardSteps) step.PlayAbility(manager, context);
  for (const auto& step : customSteps) step->PlayAbility(manager, context);
}

// True as soon as one step can be played, so a program with no steps at all gives false. Steps are
// asked in order and the asking stops at the first yes. Since asking can draw random numbers,
// reordering the lists or the two halves changes how many are drawn.
bool CanPlayAbilities(const StandardSteps& standardSteps, const CustomSteps& customSteps,
                      BattleManager& manager, const AbilityData& context) {
  return std::ranges::any_of(
             standardSteps,
             [&](const auto& step) { return step.CanPlayAbility(manager, context); }) ||
         std::ranges::any_of(
             customSteps, [&](const auto& step) { return step->CanPlayAbility(manager, context); });
}

// Damage details and the whileInPlay mark are not set here; a caller that needs them writes them
// into the context before anything fires.
AbilityData NewContext(const BattleManager& manager, CardScript* thisCard, CardScript* actingCard,
                       CardScript* targetCard, ActionPriority priority = ActionPriority::Instant) {
  return {.thisCard = thisCard,
          .actingCard = actingCard,
          .targetCard = targetCard,
          .isPlayerTurn = manager.playerTurnFlag,
          .priority = priority};
}

// One trigger of one definition going off.
class Firing {
 public:
  // A Trigger holds pointers to members, so `program.*trigger.priority` reads whichever field this
  // trigger uses. The context is declared ahead of the references and therefore built first, from
  // the constructor's parameters and not from the members.
  Firing(const CardProgram& program, const Trigger& trigger, BattleManager& manager,
         CardScript* thisCard, CardScript* actingCard, CardScript* targetCard)
      : context(NewContext(manager, thisCard, actingCard, targetCard, program.*trigger.priority)),
        program(program),
        trigger(trigger),
        manager(manager) {}

  // Left open to change so that a hook can add what only it knows, such as the damage info,
  // between building the Firing and running it.
  AbilityData context;

  // Choosing targets to answer this takes random numbers, on both devices alike.
  bool CanPlay() const {
    // Targets found during this check are thrown away. Each step chooses again when it runs, so a
    // random choice made here may differ from the one acted on.
    return CanPlayAbilities(program.*trigger.standardSteps, program.*trigger.customSteps, manager,
                            context);
  }

  void ShowIcon() const {
    // Some triggers may have no icon field. The pointer to member has to be tested before it is
    // applied, as applying a null one is undefined.
    if (!trigger.playIcon || !(program.*trigger.playIcon)) return;
    manager.PlayIconAnim(context.thisCard, /*waitForAnim=*/true, context.priority);
  }

  void RunSteps() const {
    // The same guard as for the icon: a trigger without a random field runs its steps in full.
    ResolveAbilities(program.*trigger.standardSteps, program.*trigger.customSteps, manager, context,
                     trigger.random && program.*trigger.random);
  }

  void Fire() const {
    ShowIcon();
    RunSteps();
  }

  // When no step can be played the icon is held back too, so the card shows no sign of reacting.
  void FireIfPlayable() const {
    if (CanPlay()) Fire();
  }

 private:
  // These only refer to the caller's objects, so a Firing must not outlive the hook that builds
  // it.
  const CardProgram& program;
  const Trigger& trigger;
  BattleManager& manager;
};

// Shared by spells, hero powers and the defense bonus. The card counts as its own acting card, and
// the steps run without asking CanPlayAbilities first, so each step must cope with finding no
// target.
void SpellEffect(const CardProgram& spell, BattleManager& manager, CardScript* thisCard,
                 CardScript* targetCard) {
  const AbilityData context = NewContext(manager, thisCard, thisCard, targetCard);
  if (spell.castSpellAnim) manager.PlayCastSpellAnim(thisCard->isPlayer, context.priority);
  ResolveAbilities(spell.standardEffect, spell.customEffect, manager, context,
                   spell.randomAbilitySpell);
}

void Rally(const RawCardScript& card, BattleManager& manager, CardScript* thisCard,
           CardScript* targetCard) {
  // Spells and hero powers are sent here too after their effect, and this type test is what turns
  // away cards that have no rally.
  if (!card.actsOnRally || !(card.IsUnit() || card.cardType == CardTypeOptions::heroTrait)) return;
  // A targeted rally needs a target other than the card itself. Played through OnCardPlayed, which
  // passes null, it does nothing, while an untargeted rally still goes off.
  if (card.targeted && (!targetCard || targetCard == thisCard)) return;
  Firing(card, triggers::kRally, manager, thisCard, thisCard, targetCard).Fire();
}

void WhileInPlay(const CardProgram& program, BattleManager& manager, CardScript* thisCard,
                 CardScript* actingCard, CardScript* targetCard) {
  if (!program.actsWhileInPlay) return;
  Firing firing(program, triggers::kWhileInPlay, manager, thisCard, actingCard, targetCard);
  // Must be set before Fire, since the steps read it to tell an aura from a one-time buff and to
  // avoid giving the same aura twice.
  firing.context.whileInPlay = true;
  firing.Fire();
}

void TurnBoundary(const CardProgram& program, const Trigger& trigger, PlayersAffected turns,
                  BattleManager& manager, CardScript* thisCard, bool isPlayerTurn) {
  // The comparison asks whether the turn belongs to the card's own side. A card with isPlayer
  // false at a boundary with isPlayerTurn false compares equal, so it is the card's own turn.
  if (!(program.*trigger.isOn) || !CoversTurn(turns, thisCard->isPlayer == isPlayerTurn)) return;
  Firing firing(program, trigger, manager, thisCard, thisCard, nullptr);
  // Replaces the value taken from the manager's flag, so that the steps see the turn this hook was
  // called for.
  firing.context.isPlayerTurn = isPlayerTurn;
  firing.FireIfPlayable();
}

// The test of an event with two parties, such as an attacker and a defender.
bool PartiesMeet(const CardScript* thisCard, const CardScript* actingCard,
                 const TargetCriteria& actingCriteria, const CardScript* targetCard,
                 const TargetCriteria& targetCriteria) {
  // Both parties must pass. The criteria are judged from thisCard's point of view, and the second
  // party is also handed in as the target of its own test.
  return RawCardScript::CheckIfMeetsCriteria(thisCard, actingCard, targetCard, actingCriteria) &&
         RawCardScript::CheckIfMeetsCriteria(thisCard, targetCard, targetCard, targetCriteria);
}

}  // namespace

void RawCardScript::OnCardPlayedWithTarget(BattleManager& manager, CardScript* thisCard,
                                           CardScript* cardPlayed, CardScript* targetCard) const {
  // A card answers its own play with its effect or rally, and the play of another card with its
  // card-played trigger. One call never runs both.
  if (thisCard == cardPlayed) {
    if (IsSpell() || cardType == CardTypeOptions::heroPower)
      SpellEffect(*this, manager, thisCard, targetCard);
    Rally(*this, manager, thisCard, targetCard);
  } else if (actsOnCardPlayed &&
             CheckIfMeetsCriteria(thisCard, cardPlayed, targetCard, cardPlayedCriteria)) {
    // A play without a target fits only when the criteria accept any target. The null test comes
    // first so that CheckIfMeetsCriteria is not asked about a missing card.
    const bool targetFits = cardPlayedTargetCriteria.targetsAffected == TargetsAffected::any ||
                            (targetCard && CheckIfMeetsCriteria(thisCard, targetCard, targetCard,
                                                                cardPlayedTargetCriteria));
    if (!targetFits) return;
    Firing(*this, triggers::kCardPlayed, manager, thisCard, cardPlayed, targetCard).Fire();
  }
  WhileInPlay(*this, manager, thisCard, cardPlayed, targetCard);
}

void RawCardScript::OnCardPlayed(BattleManager& manager, CardScript* thisCard,
                                 CardScript* cardPlayed) const {
  // With no target, reactions that ask for a particular kind of target stay silent.
  OnCardPlayedWithTarget(manager, thisCard, cardPlayed, nullptr);
}

void RawCardScript::UpdateWhileInPlay(BattleManager& manager, CardScript* thisCard,
                                      CardScript* actingCard) const {
  WhileInPlay(*this, manager, thisCard, actingCard, nullptr);
}

void RawCardScript::OnActiveAbilityPlayed(BattleManager& manager, CardScript* thisCard,
                                          CardScript* cardPlayed, CardScript* targetCard,
                                          int activeAbilityIndex) const {
  // The index comes from the caller, so it is checked before the list is read. A bad one is logged
  // and nothing is played.
  if (!HasIndex(activeAbilities, activeAbilityIndex)) {
    return Log::Error("{} has no active ability {}", uniqueId, activeAbilityIndex);
  }
  const ActiveAbility& ability = activeAbilities[activeAbilityIndex];
  const AbilityData context = NewContext(manager, thisCard, cardPlayed, targetCard);
  if (ability.playAnim)
    manager.PlayActiveAbilityAnim(thisCard, /*waitForAnim=*/true, context.priority);
  // Active abilities have standard steps only, and these run in order.
  ResolveAbilities(ability.activeAbilityLogic, {}, manager, context, /*random=*/false);
}

void RawCardScript::OnUnitAttacking(BattleManager& manager, CardScript* thisCard,
                                    CardScript* actingCard, CardScript* targetCard) const {
  if (actsOnAttack &&
      PartiesMeet(thisCard, actingCard, attackerCriteria, targetCard, defenderCriteria)) {
    Firing(*this, triggers::kOnAttack, manager, thisCard, actingCard, targetCard).Fire();
  }
  // A hero passes the attack on to its side's trait whether or not the hero itself reacted. The
  // trait is given the hero as thisCard, so its criteria and steps work from the hero.
  if (cardType == CardTypeOptions::hero) {
    manager.GetHeroTrait(thisCard->isPlayer)
        ->OnUnitAttacking(manager, thisCard, actingCard, targetCard);
  }
}

void RawCardScript::OnMinionDeath(BattleManager& manager, CardScript* thisCard,
                                  CardScript* deadCard) const {
  // A card's own death is judged by actsOnBacklash alone, without criteria. The death of another
  // card must meet deadUnitCriteria, and a card never answers its own death with the unit-death
  // trigger.
  const bool ownDeath = deadCard == thisCard;
  const bool reacts = ownDeath ? actsOnBacklash
                               : actsOnUnitDeath && CheckIfMeetsCriteria(thisCard, deadCard,
                                                                         nullptr, deadUnitCriteria);
  if (!reacts) return;
  const Trigger& trigger = ownDeath ? triggers::kBacklash : triggers::kUnitDeath;
  // The dead card is both the acting card and the target, so steps can reach it either way.
  Firing(*this, trigger, manager, thisCard, deadCard, deadCard).FireIfPlayable();
}

void RawCardScript::OnCardDraw(BattleManager& manager, CardScript* thisCard, CardScript* drawCard,
                               bool ownSideDrew) const {
  if (!actsOnCardDraw || (selfDrawnCard && !ownSideDrew)) return;
  const Firing firing(*this, triggers::kCardDraw, manager, thisCard, drawCard, drawCard);
  // Unlike FireIfPlayable, the icon is asked for before the check, so it shows even when no step
  // can be played.
  firing.ShowIcon();
  if (firing.CanPlay()) firing.RunSteps();
}

void RawCardScript::OnDamageDealt(BattleManager& manager, CardScript* thisCard,
                                  CardScript* actingCard, CardScript* damagedCard,
                                  DamageInfo damageInfo) const {
  if (!actsWhenDamaged ||
      !PartiesMeet(thisCard, actingCard, damagingCardCriteria, damagedCard, damagedUnitCriteria))
    return;
  Firing firing(*this, triggers::kWhenDamaged, manager, thisCard, damageInfo.actingCard,
                damagedCard);
  // Attached ahead of FireIfPlayable because the playable check already hands the context to the
  // steps.
  firing.context.damageInfo = damageInfo;
  firing.FireIfPlayable();
}

// The amount healed is not passed on, so steps cannot depend on it.
void RawCardScript::OnCardHealed(BattleManager& manager, CardScript* thisCard,
                                 CardScript* actingCard, CardScript* healedCard,
                                 int /*healValue*/) const {
  if (!actsWhenHealed ||
      !PartiesMeet(thisCard, actingCard, healerCardCriteria, healedCard, healedUnitCriteria))
    return;
  Firing(*this, triggers::kWhenHealed, manager, thisCard, actingCard, healedCard).FireIfPlayable();
}

// There is no flag to test first. A card without growth steps is stopped by CanPlay, which is
// false for empty lists, and growth plays its own animation in place of the icon.
void RawCardScript::OnGrowth(BattleManager& manager, CardScript* thisCard) const {
  const Firing firing(*this, triggers::kGrowth, manager, thisCard, thisCard, nullptr);
  if (!firing.CanPlay()) return;
  manager.PlayGrowthAnim(thisCard, actsOnGrowthPriority);
  firing.RunSteps();
}

void RawCardScript::OnTurnStart(BattleManager& manager, CardScript* thisCard,
                                bool isPlayerTurn) const {
  TurnBoundary(*this, triggers::kTurnStart, actsOnTurnStartPlayer, manager, thisCard, isPlayerTurn);
}

void RawCardScript::OnTurnEnd(BattleManager& manager, CardScript* thisCard,
                              bool isPlayerTurn) const {
  TurnBoundary(*this, triggers::kTurnEnd, actsOnTurnEndPlayer, manager, thisCard, isPlayerTurn);
}

// Runs the definition's spell effect with the hero as both this card and the acting card, and with
// no target.
void RawCardScript::TriggerDefenseBonus(BattleManager& manager, CardScript* thisHero) const {
  SpellEffect(*this, manager, thisHero, nullptr);
}

}  // namespace sb
