// What units, blows, heals and cards are worth to the computer.
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/model/raw_card_script.h"
#include "opponents/ai.h"

namespace sb {
namespace {

using ScoringOption = ScoringCriteria::ScoringOption;

// Takes the place of the damage-based score when a blow leaves a warlord with no health. At this
// size a float still holds steps of a sixteenth, so smaller terms added to it still tell two
// killing moves apart.
constexpr float kWarlordKill = 1'000'000;
// Compared with what is left after the blow, whereas kWarlordNearDeath is compared with the health
// before a heal.
constexpr int kWarlordInDanger = 15;  // Health left.
constexpr int kWarlordNearDeath = 10;

const CardEffect kNoBuff;

float ValueInPlay(const CardScript& unit) { return AI::GetCardValueInPlay(*unit.manager, &unit); }

// The worth of taking this much health from a unit, whichever side it is on; callers supply the
// sign. A minion worth 7 that loses 2 of a maximum of 4 gives 7 * 0.7 * 2 / 4 = 2.45, and its full
// 7 if it dies. The caller must have ruled out a maxHealth below 1, since it is divided by here.
float ValueOfHarm(const CardScript& unit, const CardScript* source, float damage, float health,
                  float maxHealth) {
  // Damage equal to the health left already kills.
  const bool survives = health > damage;
  switch (unit.cardType()) {
    case CardTypeOptions::minion:
      return survives ? ValueInPlay(unit) * 0.7f * damage / maxHealth : ValueInPlay(unit);
    case CardTypeOptions::building: {
      const float value =
          survives ? ValueInPlay(unit) * damage / maxHealth + damage : ValueInPlay(unit);
      // A missing source counts like any source that is not a hero, so the value is tripled then
      // too.
      return source && source->cardType() == CardTypeOptions::hero ? value : 3 * value;
    }
    case CardTypeOptions::hero:
      if (!survives) return kWarlordKill;
      // With 17 health, a blow of 2 leaves 15 and scores 3; with 18 it leaves 16 and scores 2.
      return health - damage <= kWarlordInDanger ? 1.5f * damage : damage;
    default: return 0;
  }
}

// The unit goes along as the source of the damage, because ValueOfHarm weighs harm to a building
// by who deals it.
DamageInfo BlowOf(CardScript* unit, const CardEffect& buff) {
  return {unit, unit->currentAttack() + buff.attackChange, unit->attackDamageType()};
}

// What one counted unit adds to a criterion, before it is weighted by its side.
float TermFor(BattleManager& manager, CardScript* thisCard, CardScript* unit,
              const ScoringCriteria& criteria) {
  switch (criteria.scoringOption) {
    case ScoringOption::Count: return 1;
    case ScoringOption::SumValueInPlay: return ValueInPlay(*unit);
    case ScoringOption::SumValueOfDamage: {
      const DamageCriteria& damage = criteria.damageCriteria;
      return AI::ScoreFromDamagingUnit(
          unit, {thisCard, damage.GetAverageDamage(thisCard, unit), damage.damageType});
    }
    case ScoringOption::SumValueOfHealing:
      return AI::ScoreFromHealingUnit(unit, criteria.healCriteria.GetAverageValue(thisCard, unit));
    // The gain is the best attack with the buff less the best without it. Both are at least 0, so
    // a buff that turns a best attack of -2 into one of 3 is worth 3, not 5.
    case ScoringOption::ValueOfBuffingAttack:
      if (!unit->mightAct() || unit->currentInvulnerable()) return 0;
      return AI::ScoreFromBestAttack(manager, unit, criteria.buffEffect, kNoBuff) -
             AI::ScoreFromBestAttack(manager, unit, kNoBuff, kNoBuff);
    case ScoringOption::CurrentAttack: return unit->currentAttack();
    case ScoringOption::SumValueOfDisenchant: return AI::ScoreFromDisenchant(unit);
    default: return 0;
  }
}

}  // namespace

// A unit of cost 3 without enchantments is worth 2 * 3 + 1 = 7. At 2 of 4 health that is scaled by
// 0.5 * 2 / 4 + 0.5 = 0.75 to 5.25, and a root brings it to 4.2. Of the traits that ValueOfTraits
// weighs, only the root counts here.
float AI::GetCardValueInPlay(BattleManager&, const CardScript* card) {
  const RawCardScript& definition = *card->rawCardData;
  const float base =
      definition.overrideDefaultValueInPlay ? definition.manualValueInPlay : definition.manaCost;
  float value = 2 * base + 1 + ValueOfEnchantments(card);
  // Tests the maximum first, as it is divided by below. A hurt unit keeps at least half its worth
  // while its health is not negative.
  if (card->currentMaxHealth > 0 && card->currentHealth < card->currentMaxHealth)
    value *= 0.5f * card->currentHealth / card->currentMaxHealth + 0.5f;
  return card->root ? value * 0.8f : value;
}

// Half a point for each point of attack or health, so +2/+1 gives 1.5 and a reduction counts
// against the unit. Extrinsic effects are passed over.
float AI::ValueOfEnchantments(const CardScript* targetCard) {
  float value = 0;
  for (const CardEffectPtr& effect : targetCard->activeEffects) {
    if (!effect->extrinsic && effect->buffType == BuffType::addStats)
      value += (effect->attackChange + effect->healthChange) * 0.5f;
  }
  return value;
}

// Handicaps are negative, so the sum can be too: block and ranged give 3.5, and being condemned as
// well makes it -0.5.
float AI::ValueOfTraits(const CardScript* targetCard) {
  const CardScript& unit = *targetCard;
  const std::pair<bool, float> terms[] = {{unit.stealth, 1.5f},
                                          {unit.currentBlock(), 2},
                                          {unit.currentBloodLink(), 1.5f},
                                          {unit.currentCantAttack(), -1.5f},
                                          {unit.currentCovert(), 1.5f},
                                          {unit.currentFlying(), 1},
                                          {unit.currentRanged(), 1.5f},
                                          {unit.currentTainted(), 1},
                                          {unit.currentCoward(), -1},
                                          {unit.currentCondemned(), -4},
                                          {unit.root, -1.5f},
                                          {unit.invulnerable, 4}};

  float value = 0;
  for (const auto& [present, worth] : terms) value += present ? worth : 0;
  return value;
}

// What the unit itself would lose, negative if it would be better off. The extra from its
// definition counts only until it has been disenchanted once.
float AI::ScoreFromDisenchant(const CardScript* targetCard) {
  const float extra =
      targetCard->disenchanted ? 0 : targetCard->rawCardData->extraScoreFromDisenchanting;
  return ValueOfEnchantments(targetCard) + ValueOfTraits(targetCard) + extra;
}

float AI::ScoreFromDamagingUnit(const CardScript* unitDamaged, DamageInfo damageInfo) {
  return ScoreFromDamagingBuffedUnit(unitDamaged, damageInfo, kNoBuff);
}

// The buff shifts current and maximum health alike, so 3 of 5 with +2 is judged as 5 of 7. The
// unit's worth in play is still taken without the buff.
float AI::ScoreFromDamagingBuffedUnit(const CardScript* unitDamaged, DamageInfo damageInfo,
                                      const CardEffect& buff) {
  const int health = unitDamaged->currentHealth + buff.healthChange;
  const int maxHealth = unitDamaged->currentMaxHealth + buff.healthChange;
  if (unitDamaged->currentInvulnerable() || unitDamaged->currentMaxHealth < 1 || maxHealth < 1)
    return 0;

  int damage = damageInfo.damageValue;
  // Resistance only lessens magic damage, and stops at 0 so that a surplus does not count as
  // negative harm.
  if (damageInfo.damageType == DamageType::Magic)
    damage = std::max(0, damage - unitDamaged->currentMagicResistance() - buff.magicResistance);

  const RawCardScript& definition = *unitDamaged->rawCardData;
  const float score = ValueOfHarm(*unitDamaged, damageInfo.actingCard, damage, health, maxHealth) +
                      definition.extraScoreFromDamaging;
  // A kill earns the extra for damaging and the extra for killing together.
  return health > damage ? score : score + definition.extraScoreFromKilling;
}

// Healing beyond the damage taken is worth nothing: a heal of 5 on a unit missing 2 counts as 2.
// For a warlord at 10 health or less that becomes 4.
float AI::ScoreFromHealingUnit(const CardScript* unitHealed, int healValue) {
  const int healed = std::min(healValue, unitHealed->GetCurrentDamage());
  if (healed < 1 || unitHealed->currentMaxHealth < 1) return 0;
  if (unitHealed->cardType() == CardTypeOptions::hero)
    return unitHealed->currentHealth <= kWarlordNearDeath ? 2 * healed : healed;
  return unitHealed->rawCardData->extraScoreFromHealing +
         ValueInPlay(*unitHealed) * healed / unitHealed->currentMaxHealth;
}

// The target's blow in return is subtracted unless the attacker is ranged, and it counts in full
// even if the target dies. An attack that costs the attacking warlord its life therefore loses
// kWarlordKill.
float AI::ScoreFromBuffedAttack(CardScript* actingCard, CardScript* targetCard,
                                const CardEffect& actingCardBuff,
                                const CardEffect& targetCardBuff) {
  float score =
      ScoreFromDamagingBuffedUnit(targetCard, BlowOf(actingCard, actingCardBuff), targetCardBuff);
  if (!actingCard->currentRanged())
    score -=
        ScoreFromDamagingBuffedUnit(actingCard, BlowOf(targetCard, targetCardBuff), actingCardBuff);
  return score + (actingCard->rawCardData->extraScoreFromAttacking +
                  targetCard->rawCardData->extraScoreFromTargetingOnAttack);
}

float AI::ScoreFromAttack(BattleManager& manager, CardScript* actingCard, CardScript* targetCard) {
  const float score = ScoreFromBuffedAttack(actingCard, targetCard, kNoBuff, kNoBuff);
  if (!actingCard->HasSpecialAttackScoring()) return score;
  return score + nonTargetScoreFromCriteria(manager, actingCard, targetCard,
                                            actingCard->rawCardData->attackScoringCriteria);
}

// The buff only decides whether the unit might attack at all; the targets are asked for without
// it.
std::vector<AvailableAction> AI::GetPotentialBuffedAttackActions(BattleManager& manager,
                                                                 CardScript* actingCard,
                                                                 const CardEffect& buff) {
  std::vector<AvailableAction> attacks;
  if (!manager.MightAttackBuffedCard(actingCard, buff)) return attacks;
  for (CardScript* target : manager.GetAvailableAttackTargets(actingCard))
    attacks.push_back({PlayerActions::attack, actingCard, target});
  return attacks;
}

// Starts from 0, so a unit with no target, or with losing attacks only, scores 0: it is free not
// to attack. The attackScoringCriteria that ScoreFromAttack adds are left out.
float AI::ScoreFromBestAttack(BattleManager& manager, CardScript* actingCard,
                              const CardEffect& actingCardBuff, const CardEffect& targetCardBuff) {
  float best = 0;
  for (const AvailableAction& attack :
       GetPotentialBuffedAttackActions(manager, actingCard, actingCardBuff)) {
    best = std::max(
        best, ScoreFromBuffedAttack(actingCard, attack.targetCard, actingCardBuff, targetCardBuff));
  }
  return best;
}

// Criteria tied to the target count only if the card is targeted, a target is given and that
// target meets them. The others count in either case, and still receive the target.
float AI::ScoreFromPlayingNow(BattleManager& manager, CardScript* thisCard,
                              CardScript* targetCard) {
  const RawCardScript& definition = *thisCard->rawCardData;
  float score = 0;
  if (definition.IsTargetedCard() && targetCard) {
    for (const ScoringCriteria& criteria : definition.cardTargetScoringCriteria) {
      if (RawCardScript::CheckIfMeetsCriteria(thisCard, targetCard, targetCard,
                                              criteria.targetCriteria))
        score += nonTargetScoreFromCriteria(manager, thisCard, targetCard, criteria);
    }
  }
  for (const ScoringCriteria& criteria : definition.nonTargetScoringCriteria)
    score += nonTargetScoreFromCriteria(manager, thisCard, targetCard, criteria);
  return score;
}

// Sides are judged relative to thisCard, so the same criteria serve both players. With a base of
// 0, Count, 2 per enemy and -1 per friend, two enemies and one friend give 2 + 2 - 1 = 3.
float AI::nonTargetScoreFromCriteria(BattleManager& manager, CardScript* thisCard,
                                     CardScript* targetCard, const ScoringCriteria& criteria) {
  const auto isEnemy = [&](const CardScript* card) {
    return card && card->isPlayer != thisCard->isPlayer;
  };
  // Without a target the friendly base applies, as isEnemy is false for null.
  float score = isEnemy(targetCard) ? criteria.baseValueEnemy : criteria.baseValueFriend;
  if (criteria.scoringOption == ScoringOption::FixedValue) return score;
  // Drawn anew on each call, so scoring the same play twice can give different results.
  if (criteria.scoringOption == ScoringOption::RandomValue)
    return score + manager.GetRandomInt(0, 100);

  for (CardScript* unit : StandardAbilityLogic::GetTargets(manager, criteria.targetCriteria,
                                                           thisCard, thisCard, targetCard)) {
    // Harm to either side comes out of TermFor with the same sign; these multipliers decide
    // whether it speaks for the play or against it.
    score += (isEnemy(unit) ? criteria.multiplyByEnemy : criteria.multiplyByFriend) *
             TermFor(manager, thisCard, unit, criteria);
  }
  return score;
}

}  // namespace sb
