// The part of a card's definition that says what it does and when. Each trigger has an on flag, the
// queue that its actions go to and its steps; most can flash the card's icon first, or run just one
// step picked at random.
#pragma once

#include "cards/rules/standard_ability_logic.h"

namespace sb {

struct CardProgram {
  // The steps of a spell, a hero power card or a defence bonus.
  bool castSpellAnim = false, randomAbilitySpell = false;
  StandardSteps standardEffect;
  CustomSteps customEffect;

  // Rally: this card is played.
  bool actsOnRally = false, randomAbilityOnRally = false;
  ActionPriority actsOnRallyPriority = ActionPriority::Instant;
  StandardSteps standardAbilityRally;
  CustomSteps customAbilityRally;

  // Another card is played.
  bool actsOnCardPlayed = false, playIconCardPlayed = false, randomAbilityCardPlayed = false;
  TargetCriteria cardPlayedCriteria, cardPlayedTargetCriteria;
  ActionPriority actsOnCardPlayedPriority = ActionPriority::Instant;
  StandardSteps standardAbilityCardPlayed;
  CustomSteps customAbilityCardPlayed;

  // Auras: asked again whenever the board has changed.
  bool actsWhileInPlay = false;
  ActionPriority actsWhileInPlayPriority = ActionPriority::Instant;
  StandardSteps standardAbilityWhileInPlay;
  CustomSteps customAbilityWhileInPlay;

  // A unit attacks.
  bool actsOnAttack = false, playIconOnAttack = false, randomAbilityOnAttack = false;
  TargetCriteria attackerCriteria, defenderCriteria;
  ActionPriority actsOnAttackPriority = ActionPriority::Instant;
  StandardSteps standardAbilityOnAttack;
  CustomSteps customAbilityOnAttack;

  // A turn starts.
  bool actsOnTurnStart = false, playIconTurnStart = false, randomAbilityOnTurnStart = false;
  PlayersAffected actsOnTurnStartPlayer = PlayersAffected::Self;
  ActionPriority actsOnTurnStartPriority = ActionPriority::Instant;
  StandardSteps standardAbilityTurnStart;
  CustomSteps customAbilityTurnStart;

  // A turn ends.
  bool actsOnTurnEnd = false, playIconTurnEnd = false, randomAbilityOnTurnEnd = false;
  PlayersAffected actsOnTurnEndPlayer = PlayersAffected::Self;
  ActionPriority actsOnTurnEndPriority = ActionPriority::Instant;
  StandardSteps standardAbilityTurnEnd;
  CustomSteps customAbilityTurnEnd;

  // Backlash: this unit dies.
  bool actsOnBacklash = false, playIconBacklash = false, randomAbilityOnBacklash = false;
  ActionPriority actsOnBacklashPriority = ActionPriority::Instant;
  StandardSteps standardAbilityBacklash;
  CustomSteps customAbilityBacklash;

  // Another unit dies.
  bool actsOnUnitDeath = false, playIconUnitDeath = false, randomAbilityOnUnitDeath = false;
  TargetCriteria deadUnitCriteria;
  ActionPriority actsOnUnitDeathPriority = ActionPriority::Instant;
  StandardSteps standardAbilityUnitDeath;
  CustomSteps customAbilityUnitDeath;

  // A unit is damaged.
  bool actsWhenDamaged = false, playIconWhenDamaged = false, randomAbilityWhenDamaged = false;
  TargetCriteria damagingCardCriteria, damagedUnitCriteria;
  ActionPriority actsWhenDamagedPriority = ActionPriority::Instant;
  StandardSteps standardAbilityWhenDamaged;
  CustomSteps customAbilityWhenDamaged;

  // A unit is healed.
  bool actsWhenHealed = false, playIconWhenHealed = false, randomAbilityWhenHealed = false;
  TargetCriteria healerCardCriteria, healedUnitCriteria;
  ActionPriority actsWhenHealedPriority = ActionPriority::Instant;
  StandardSteps standardAbilityWhenHealed;
  CustomSteps customAbilityWhenHealed;

  // Growth: a turn of this unit's side starts.
  bool actsOnGrowth = false, randomAbilityOnGrowth = false;
  ActionPriority actsOnGrowthPriority = ActionPriority::Instant;
  StandardSteps standardAbilityGrowth;
  CustomSteps customAbilityGrowth;

  // A card is drawn.
  bool actsOnCardDraw = false, playIconOnCardDraw = false, randomAbilityOnCardDraw = false;
  bool selfDrawnCard = false;
  ActionPriority actsOnCardDrawPriority = ActionPriority::Instant;
  StandardSteps standardAbilityCardDraw;
  CustomSteps customAbilityCardDraw;
};

// The fields that make up one trigger, so that all twelve are read and fired by the same code.
struct Trigger {
  bool CardProgram::*isOn;
  ActionPriority CardProgram::*priority;
  bool CardProgram::*playIcon;  // Null when the trigger has no icon.
  bool CardProgram::*random;    // Null when it always runs every step.
  StandardSteps CardProgram::*standardSteps;
  CustomSteps CardProgram::*customSteps;
};

namespace triggers {

using P = CardProgram;
inline constexpr Trigger kRally{
    &P::actsOnRally,          &P::actsOnRallyPriority,  nullptr,
    &P::randomAbilityOnRally, &P::standardAbilityRally, &P::customAbilityRally};
inline constexpr Trigger kCardPlayed{&P::actsOnCardPlayed,          &P::actsOnCardPlayedPriority,
                                     &P::playIconCardPlayed,        &P::randomAbilityCardPlayed,
                                     &P::standardAbilityCardPlayed, &P::customAbilityCardPlayed};
inline constexpr Trigger kWhileInPlay{&P::actsWhileInPlay,
                                      &P::actsWhileInPlayPriority,
                                      nullptr,
                                      nullptr,
                                      &P::standardAbilityWhileInPlay,
                                      &P::customAbilityWhileInPlay};
inline constexpr Trigger kOnAttack{
    &P::actsOnAttack,          &P::actsOnAttackPriority,    &P::playIconOnAttack,
    &P::randomAbilityOnAttack, &P::standardAbilityOnAttack, &P::customAbilityOnAttack};
inline constexpr Trigger kTurnStart{&P::actsOnTurnStart,          &P::actsOnTurnStartPriority,
                                    &P::playIconTurnStart,        &P::randomAbilityOnTurnStart,
                                    &P::standardAbilityTurnStart, &P::customAbilityTurnStart};
inline constexpr Trigger kTurnEnd{&P::actsOnTurnEnd,          &P::actsOnTurnEndPriority,
                                  &P::playIconTurnEnd,        &P::randomAbilityOnTurnEnd,
                                  &P::standardAbilityTurnEnd, &P::customAbilityTurnEnd};
inline constexpr Trigger kBacklash{&P::actsOnBacklash,          &P::actsOnBacklashPriority,
                                   &P::playIconBacklash,        &P::randomAbilityOnBacklash,
                                   &P::standardAbilityBacklash, &P::customAbilityBacklash};
inline constexpr Trigger kUnitDeath{&P::actsOnUnitDeath,          &P::actsOnUnitDeathPriority,
                                    &P::playIconUnitDeath,        &P::randomAbilityOnUnitDeath,
                                    &P::standardAbilityUnitDeath, &P::customAbilityUnitDeath};
inline constexpr Trigger kWhenDamaged{
    &P::actsWhenDamaged,          &P::actsWhenDamagedPriority,    &P::playIconWhenDamaged,
    &P::randomAbilityWhenDamaged, &P::standardAbilityWhenDamaged, &P::customAbilityWhenDamaged};
inline constexpr Trigger kWhenHealed{
    &P::actsWhenHealed,          &P::actsWhenHealedPriority,    &P::playIconWhenHealed,
    &P::randomAbilityWhenHealed, &P::standardAbilityWhenHealed, &P::customAbilityWhenHealed};
inline constexpr Trigger kGrowth{
    &P::actsOnGrowth,          &P::actsOnGrowthPriority,  nullptr,
    &P::randomAbilityOnGrowth, &P::standardAbilityGrowth, &P::customAbilityGrowth};
inline constexpr Trigger kCardDraw{&P::actsOnCardDraw,          &P::actsOnCardDrawPriority,
                                   &P::playIconOnCardDraw,      &P::randomAbilityOnCardDraw,
                                   &P::standardAbilityCardDraw, &P::customAbilityCardDraw};

}  // namespace triggers

}  // namespace sb
