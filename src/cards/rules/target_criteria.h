// Whom a rule affects or reacts to. Sides are seen from the card that the rule belongs to.
#pragma once

#include <vector>

#include "base/fields.h"
#include "base/json_fwd.h"
#include "cards/model/card_enums.h"

namespace sb {

class RawCardScript;

// The filters apply only to the values that end in Filtered, and to targetIfMeetsCriteria.
enum class TargetsAffected {
  allFiltered,
  self,
  target,
  attacker,
  any,
  inHandFiltered,
  inCemeteryFiltered,
  abilityOwner,
  actingCard,
  targetIfMeetsCriteria
};
BOOST_DESCRIBE_ENUM(TargetsAffected, allFiltered, self, target, attacker, any, inHandFiltered,
                    inCemeteryFiltered, abilityOwner, actingCard, targetIfMeetsCriteria)

enum class TargetSelectMethod {
  random,
  highestAttack,
  highestValueInPlay,
  lowestValueInPlay,
  cardTarget,
  lastAdded
};
BOOST_DESCRIBE_ENUM(TargetSelectMethod, random, highestAttack, highestValueInPlay,
                    lowestValueInPlay, cardTarget, lastAdded)

enum class StatFilterOptions {
  NotApplicable,
  EqualTo,
  EqualOrHigher,
  EqualOrLower,
  EqualOrLowerToThisUnitAttack
};
BOOST_DESCRIBE_ENUM(StatFilterOptions, NotApplicable, EqualTo, EqualOrHigher, EqualOrLower,
                    EqualOrLowerToThisUnitAttack)

// The keywords and states that can be filtered for. The numbers are not those of DefinedTrait.
enum class UnitTraits {
  none,
  berserk,
  bodyguard,
  fear,
  fearless,
  haste,
  ranged,
  stealth,
  bloodLink,
  magicResistance,
  canAttack,
  mightAttack,
  covert,
  root,
  cantAttack,
  tainted,
  block,
  flying,
  damaged,
  coward,
  condemned,
  invulnerable
};
BOOST_DESCRIBE_ENUM(UnitTraits, none, berserk, bodyguard, fear, fearless, haste, ranged, stealth,
                    bloodLink, magicResistance, canAttack, mightAttack, covert, root, cantAttack,
                    tainted, block, flying, damaged, coward, condemned, invulnerable)

struct TargetCriteria {
  TargetsAffected targetsAffected = TargetsAffected::allFiltered;

  bool friendlyUnits = false;
  bool enemyUnits = false;
  bool includeHero = false;
  bool includeMinions = false;
  bool includeBuildings = false;
  bool includeSpells = false;
  bool includeSelf = false;
  bool excludeSimilarCards = false;  // Those with the definition of the rule's own card.
  bool excludeTargetted = false;     // The target of the play.

  CardRace raceFilter = CardRace::none;
  bool excludeRace = false;
  UnitTraits traitsFilter = UnitTraits::none;
  bool excludeTrait = false;

  int maxTargets = 0;  // 0 is all.
  TargetSelectMethod targetSelectMethod = TargetSelectMethod::random;

  int attackFilter = 0;
  StatFilterOptions attackFilterOption = StatFilterOptions::NotApplicable;
  int currentHealthFilter = 0;
  StatFilterOptions currentHealthFilterOption = StatFilterOptions::NotApplicable;
  SpellType spellType = SpellType::normal;
  std::vector<const RawCardScript*> filterSpecificCards;
  std::vector<const RawCardScript*> excludeSpecificCards;

  SB_FIELDS(targetsAffected, friendlyUnits, enemyUnits, includeHero, includeMinions,
            includeBuildings, includeSpells, includeSelf, excludeSimilarCards, excludeTargetted,
            raceFilter, excludeRace, traitsFilter, excludeTrait, maxTargets, targetSelectMethod,
            attackFilter, attackFilterOption, currentHealthFilter, currentHealthFilterOption,
            spellType, filterSpecificCards, excludeSpecificCards)
};

void ReadJson(const JsonCursor& json, TargetCriteria& criteria);

}  // namespace sb
