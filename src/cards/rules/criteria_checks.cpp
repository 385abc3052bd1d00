// Whether one card, or one definition, meets a TargetCriteria.
#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/model/expansions.h"
#include "cards/model/raw_card_script.h"
#include "cards/rules/comparisons.h"

namespace sb {
namespace {

using Step = StandardAbilityLogic;

// Not `canAct`, which is off while the player holds the unit: the other device cannot know that.
bool CanStillAct(const CardScript& card) {
  // The turn flag is compared with the card's side, so a unit counts only during its own side's
  // turn. The mightAttack trait asks mightAct() alone, without regard to turn or place.
  return card.IsInPlay() && card.isPlayer == card.manager->playerTurnFlag && card.mightAct();
}

bool HasTrait(const CardScript& card, UnitTraits trait) {
  switch (trait) {
    case UnitTraits::berserk: return card.currentBerserk();
    case UnitTraits::bodyguard: return card.currentBodyguard();
    case UnitTraits::fear: return card.currentFear();
    case UnitTraits::fearless: return card.currentFearless();
    case UnitTraits::ranged: return card.currentRanged();
    case UnitTraits::bloodLink: return card.currentBloodLink();
    case UnitTraits::covert: return card.currentCovert();
    case UnitTraits::cantAttack: return card.currentCantAttack();
    case UnitTraits::tainted: return card.currentTainted();
    case UnitTraits::block: return card.currentBlock();
    case UnitTraits::flying: return card.currentFlying();
    case UnitTraits::coward: return card.currentCoward();
    case UnitTraits::condemned: return card.currentCondemned();
    case UnitTraits::invulnerable: return card.currentInvulnerable();
    case UnitTraits::haste: return card.haste;
    case UnitTraits::stealth: return card.stealth;
    case UnitTraits::root: return card.root;
    // Reads the stored field, whereas MeetsTraitCriteria asks currentMagicResistance() for the
    // same trait.
    case UnitTraits::magicResistance: return card.magicResistance > 0;
    case UnitTraits::canAttack: return CanStillAct(card);
    case UnitTraits::mightAttack: return card.mightAct();
    case UnitTraits::damaged: return card.GetCurrentDamage() > 0;
    // Covers none as well, which does no harm because PassesTrait ignores the answer when no trait
    // is filtered.
    default: return false;
  }
}

// Empty for a state that says nothing about a definition.
std::optional<bool> HasTrait(const RawCardScript& card, UnitTraits trait) {
  switch (trait) {
    case UnitTraits::berserk: return card._berserk;
    case UnitTraits::bodyguard: return card._bodyguard;
    case UnitTraits::fear: return card._fear;
    case UnitTraits::fearless: return card._fearless;
    case UnitTraits::ranged: return card._ranged;
    case UnitTraits::bloodLink: return card._bloodLink;
    case UnitTraits::covert: return card._covert;
    case UnitTraits::cantAttack: return card._cantAttack;
    case UnitTraits::tainted: return card._tainted;
    case UnitTraits::block: return card._block;
    case UnitTraits::flying: return card._flying;
    case UnitTraits::coward: return card._coward;
    case UnitTraits::condemned: return card._condemned;
    case UnitTraits::invulnerable: return card._invulnerable;
    case UnitTraits::haste: return card._haste;
    case UnitTraits::stealth: return card._stealth;
    case UnitTraits::magicResistance: return card._magicResistance > 0;
    // A definition has taken no damage, so this is a firm no: a filter for damaged cards rejects
    // it and one that excludes them accepts it.
    case UnitTraits::damaged: return false;
    // Root, canAttack and mightAttack end up here, as they depend on a unit in battle.
    default: return std::nullopt;
  }
}

bool PassesTrait(std::optional<bool> has, const TargetCriteria& criteria) {
  // An unknown trait passes whether the filter asks for it or excludes it. Otherwise excludeTrait
  // flips the test: a flying card passes a flying filter when excludeTrait is false and fails when
  // it is true.
  return criteria.traitsFilter == UnitTraits::none || !has || *has != criteria.excludeTrait;
}

bool PassesKind(CardTypeOptions type, const TargetCriteria& criteria) {
  switch (type) {
    case CardTypeOptions::minion: return criteria.includeMinions;
    case CardTypeOptions::building: return criteria.includeBuildings;
    case CardTypeOptions::hero: return criteria.includeHero;
    case CardTypeOptions::nonTargetSpell:
    case CardTypeOptions::targetedSpell: return criteria.includeSpells;
    // Types without an include flag of their own are not filtered by kind.
    default: return true;
  }
}

bool PassesRace(CardRace race, SpellType spellType, const TargetCriteria& criteria) {
  // The value none switches the race test off, and normal switches the spell type test off, so
  // normal cannot be used to pick out normal spells. excludeRace flips the race test only.
  return (criteria.raceFilter == CardRace::none ||
          (race == criteria.raceFilter) != criteria.excludeRace) &&
         (criteria.spellType == SpellType::normal || spellType == criteria.spellType);
}

// `thisCard` is null outside a battle.
bool PassesStat(int value, StatFilterOptions option, int filter, const CardScript* thisCard) {
  if (option != StatFilterOptions::EqualOrLowerToThisUnitAttack)
    return Compares(value, option, filter);
  // The filter number is ignored here. With an attack of 3 on this unit, a value of 3 passes and 4
  // fails; the value may be the other card's attack or its health.
  if (thisCard) return value <= thisCard->currentAttack();
  Log::Error("A definition cannot be compared with the attack of a unit");
  return false;
}

bool PassesFilters(const CardScript* thisCard, const CardScript* card,
                   const TargetCriteria& criteria) {
  if (!card) return false;
  // Compares definitions, so it drops every copy of this card and also the card itself, even when
  // includeSelf is set.
  if (criteria.excludeSimilarCards && card->rawCardData == thisCard->rawCardData) return false;
  // A card is on its own side, so to accept itself it needs friendlyUnits as well as includeSelf.
  return (card->isPlayer == thisCard->isPlayer ? criteria.friendlyUnits : criteria.enemyUnits) &&
         PassesKind(card->cardType(), criteria) && (card != thisCard || criteria.includeSelf) &&
         Step::MeetsRaceCriteria(card, criteria) &&
         PassesTrait(HasTrait(*card, criteria.traitsFilter), criteria) &&
         Step::MeetsAttackCriteria(thisCard, card, criteria) &&
         Step::MeetsHealthCriteria(thisCard, card, criteria) &&
         Step::MeetsSpecificCardCriteria(card->rawCardData, criteria);
}

bool CanBeAimedAt(const CardScript* thisCard, const CardScript* target,
                  const TargetCriteria& criteria) {
  if (!target || !target->IsInPlay()) return false;
  // Comes before the criteria, so even criteria that accept any card cannot aim at a hidden enemy.
  // A side can still aim at its own covert or stealthed units.
  if (target->isPlayer != thisCard->isPlayer && (target->currentCovert() || target->stealth))
    return false;
  // The target is passed both as the card to judge and as the chosen target, so criteria that ask
  // for the target itself can hold.
  return RawCardScript::CheckIfMeetsCriteria(thisCard, target, target, criteria);
}

}  // namespace

// A step that picks its targets judges two of the traits more closely than a trigger does.
bool StandardAbilityLogic::MeetsTraitCriteria(BattleManager&, CardScript* card,
                                              const TargetCriteria& criteria) {
  switch (criteria.traitsFilter) {
    case UnitTraits::magicResistance:
      return PassesTrait(card->currentMagicResistance() > 0, criteria);
    case UnitTraits::canAttack:
      // A unit with no attack left does not count as able to attack here, though HasTrait would
      // accept it.
      return PassesTrait(CanStillAct(*card) && card->currentAttack() > 0, criteria);
    default: return PassesTrait(HasTrait(*card, criteria.traitsFilter), criteria);
  }
}

bool StandardAbilityLogic::MeetsRaceCriteria(const CardScript* card,
                                             const TargetCriteria& criteria) {
  return PassesRace(card->cardRace(), card->spellType(), criteria);
}

bool StandardAbilityLogic::MeetsAttackCriteria(const CardScript* thisCard, const CardScript* card,
                                               const TargetCriteria& criteria) {
  return PassesStat(card->currentAttack(), criteria.attackFilterOption, criteria.attackFilter,
                    thisCard);
}

bool StandardAbilityLogic::MeetsHealthCriteria(const CardScript* thisCard, const CardScript* card,
                                               const TargetCriteria& criteria) {
  return PassesStat(card->currentHealth, criteria.currentHealthFilterOption,
                    criteria.currentHealthFilter, thisCard);
}

bool StandardAbilityLogic::MeetsSpecificCardCriteria(const RawCardScript* card,
                                                     const TargetCriteria& criteria) {
  const auto lists = [card](const auto& cards) { return std::ranges::count(cards, card) > 0; };
  // Being excluded wins over being listed, and an empty list of wanted cards lets all others
  // through. Cards are matched by the address of their definition.
  return !lists(criteria.excludeSpecificCards) &&
         (criteria.filterSpecificCards.empty() || lists(criteria.filterSpecificCards));
}

bool RawCardScript::CheckIfMeetsCriteria(const CardScript* thisCard,
                                         const CardScript* evaluatedCard,
                                         const CardScript* targetCard,
                                         const TargetCriteria& criteria) {
  switch (criteria.targetsAffected) {
    case TargetsAffected::any:
    // Accepted without looking at the card, so the remaining filters in the criteria have no
    // effect.
    case TargetsAffected::actingCard: return true;
    case TargetsAffected::attacker:
    case TargetsAffected::abilityOwner:
      // After logging, these two are answered as if they were self.
      Log::Error("A card cannot be tested for being the {}", criteria.targetsAffected);
      [[fallthrough]];
    case TargetsAffected::self: return evaluatedCard == thisCard;
    // Compares identity only; the filters are left out, unlike in the next case.
    case TargetsAffected::target: return evaluatedCard == targetCard;
    case TargetsAffected::targetIfMeetsCriteria:
      return evaluatedCard == targetCard && PassesFilters(thisCard, evaluatedCard, criteria);
    default: return PassesFilters(thisCard, evaluatedCard, criteria);
  }
}

bool RawCardScript::CheckIfRawCardMeetsCriteria(const RawCardScript* evaluatedCard,
                                                const TargetCriteria& criteria) {
  // Returns before the expansion check, so such criteria also accept cards from inactive
  // expansions.
  if (criteria.targetsAffected == TargetsAffected::any) return true;
  const RawCardScript& card = *evaluatedCard;
  // Side, includeSelf and excludeSimilarCards play no part, since they need a card in battle.
  // Attack and maximum health come from the definition, and a comparison with this unit's attack
  // logs an error and fails.
  return (card.expansionPack == CardExpansionType::Default ||
          IsExpansionActive(card.expansionPack)) &&
         PassesKind(card.cardType, criteria) &&
         PassesRace(card.cardRace, card.spellType, criteria) &&
         PassesTrait(HasTrait(card, criteria.traitsFilter), criteria) &&
         PassesStat(card.attack, criteria.attackFilterOption, criteria.attackFilter, nullptr) &&
         PassesStat(card.maxHealth, criteria.currentHealthFilterOption,
                    criteria.currentHealthFilter, nullptr) &&
         Step::MeetsSpecificCardCriteria(&card, criteria);
}

bool RawCardScript::IsValidTarget(const CardScript* thisCard, const CardScript* targetCard) const {
  // The criteria are optional, and a card without them has no valid target.
  if (cardTargetCriteria) return CanBeAimedAt(thisCard, targetCard, *cardTargetCriteria);
  Log::Error("{} has no target criteria", uniqueId);
  return false;
}

bool RawCardScript::IsValidActiveAbilityTarget(const CardScript* thisCard,
                                               const CardScript* targetCard) const {
  // The choice is read from the card in battle, so it must be set before targets are tested; the
  // criteria come from this definition's list at that index.
  const int chosen = thisCard->activeAbilityChosen;
  if (thisCard->hasActiveAbility && HasIndex(activeAbilities, chosen)) {
    return CanBeAimedAt(thisCard, targetCard, activeAbilities[chosen].targetCriteria);
  }
  Log::Error("{} has no active ability {} to aim", uniqueId, chosen);
  return false;
}

CardList RawCardScript::GetValidTargets(BattleManager& manager, const CardScript* thisCard) const {
  CardList cards = manager.GetAllCardsInPlay();
  // For a card without target criteria this logs an error for each card in play and leaves the
  // list empty.
  std::erase_if(cards, [&](const CardScript* card) { return !IsValidTarget(thisCard, card); });
  return cards;
}

CardList RawCardScript::GetTargetsMeetingCriteria(BattleManager& manager,
                                                  const CardScript* thisCard,
                                                  const CardScript* targetCard,
                                                  const TargetCriteria& criteria) {
  CardList cards = manager.GetAllCardsInPlay();
  std::erase_if(cards, [&](const CardScript* card) {
    // Unlike GetValidTargets, this does not shield covert or stealthed enemies, so effects that
    // are not aimed can still reach them. Cards outside play are not found, even when one is the
    // target.
    return !CheckIfMeetsCriteria(thisCard, card, targetCard, criteria);
  });
  return cards;
}

}  // namespace sb
