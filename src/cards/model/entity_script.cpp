/*
 * Works out a card's current values from three sources: the shared definition, the card's own
 * state and the list of active effects. Attack, cost and magic resistance are summed afresh at
 * each call, so a change to activeEffects shows at once. Health is the exception, since
 * currentHealth already includes what effects gave. ShowsKeyword joins the definition's flags with
 * the current state.
 */
#include "cards/model/entity_script.h"

#include <algorithm>

#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// Takes the field to add up as a member pointer, so one loop serves every kind of change.
int SumOf(const std::vector<CardEffectPtr>& effects, int CardEffect::*change) {
  int sum = 0;
  for (const CardEffectPtr& effect : effects) sum += (*effect).*change;
  return sum;
}

// Auras are the effects marked extrinsic.
int SumOfAuras(const std::vector<CardEffectPtr>& effects, int CardEffect::*change) {
  int sum = 0;
  for (const CardEffectPtr& effect : effects) {
    if (effect->extrinsic) sum += (*effect).*change;
  }
  return sum;
}

}  // namespace

std::string EntityScript::cardName() const { return rawCardData->GetLocalizedCardName(); }
int EntityScript::cardRarity() const { return rawCardData->cardRarity; }
SpellType EntityScript::spellType() const { return rawCardData->spellType; }
DamageType EntityScript::attackDamageType() const { return rawCardData->attackDamageType; }
bool EntityScript::targeted() const { return rawCardData->IsTargetedCard(); }

// Without a definition the answer is minion; the other functions that read rawCardData need it set
// first.
CardTypeOptions EntityScript::cardType() const {
  if (!rawCardData) return CardTypeOptions::minion;
  return changedToHero ? CardTypeOptions::hero : rawCardData->cardType;
}

// Effects are in order of arrival, so the latest change of race wins.
CardRace EntityScript::cardRace() const {
  CardRace race = rawCardData->cardRace;
  for (const CardEffectPtr& effect : activeEffects) {
    if (effect->buffType == BuffType::changeRace) race = effect->newRace;
  }
  return race;
}

// The floor applies to the total, not to each step: a base of 2 with changes of -3 and +2 gives 1,
// while -3 alone gives 0.
int EntityScript::currentAttack() const {
  return std::max(0, currentBaseAttack + SumOf(activeEffects, &CardEffect::attackChange));
}

int EntityScript::currentCost() const {
  return std::max(0, rawCardData->manaCost + SumOf(activeEffects, &CardEffect::costChange));
}

int EntityScript::currentMagicResistance() const {
  return std::max(0, magicResistance + SumOf(activeEffects, &CardEffect::magicResistance));
}

// Auras come off after the floor at 0, which is how the result can be negative: a base of 1 with
// an aura of +2 and another effect of -5 reads as 0, and less the aura as -2.
int EntityScript::currentIntrinsicAttack() const {
  return currentAttack() - SumOfAuras(activeEffects, &CardEffect::attackChange);
}

// No sum of other effects is needed, because the stored health already contains them.
int EntityScript::currentIntrinsicHealth() const {
  return currentHealth - SumOfAuras(activeEffects, &CardEffect::healthChange);
}

// Only addTrait counts; an effect that removes the same trait is not weighed against it here.
bool EntityScript::HasActiveEffect(DefinedTrait trait) const {
  return std::ranges::any_of(activeEffects, [trait](const CardEffectPtr& effect) {
    return effect->buffType == BuffType::addTrait && effect->trait == trait;
  });
}

bool EntityScript::ShowsKeyword(DefinedTrait trait) const {
  // A flag to explain the keyword is enough by itself, whatever the card's state.
  if (rawCardData->HasShowFlag(trait)) return true;
  // Some keywords stay on show once printed, even after the card has lost them.
  const bool printed = rawCardData->HasKeyword(trait);
  // A printed berserk stays on show after its loss, but a printed ranged goes when neither the
  // card nor an effect has it.
  switch (trait) {
    case DefinedTrait::berserk: return printed || currentBerserk();
    case DefinedTrait::bodyguard: return printed || currentBodyguard();
    case DefinedTrait::fear: return printed || currentFear();
    case DefinedTrait::fearless: return printed || currentFearless();
    case DefinedTrait::growth: return printed || currentGrowth();
    case DefinedTrait::invulnerable: return printed || currentInvulnerable();
    case DefinedTrait::haste: return printed || haste;
    case DefinedTrait::ranged: return currentRanged();
    case DefinedTrait::bloodLink: return currentBloodLink();
    case DefinedTrait::covert: return currentCovert();
    case DefinedTrait::cantAttack: return currentCantAttack();
    case DefinedTrait::tainted: return currentTainted();
    case DefinedTrait::block: return currentBlock();
    case DefinedTrait::flying: return currentFlying();
    case DefinedTrait::coward: return currentCoward();
    case DefinedTrait::condemned: return currentCondemned();
    case DefinedTrait::magicResistance: return currentMagicResistance() > 0;
    case DefinedTrait::stealth: return stealth;
    case DefinedTrait::root: return root;
    case DefinedTrait::disenchant: return disenchanted;
    // Rally and backlash end here, so only their show flags can put them on show.
    default: return false;
  }
}

}  // namespace sb
