// How the computer opponent scores playing a card or using an ability: a base value plus a weighted
// term for each unit counted.
#pragma once

#include "cards/model/card_effect.h"
#include "cards/rules/step_criteria.h"

namespace sb {

struct ScoringCriteria {
  enum class ScoringOption {
    FixedValue,
    Count,
    SumValueInPlay,
    SumValueOfDamage,
    SumValueOfHealing,
    ValueOfBuffingAttack,
    CurrentAttack,
    SumValueOfDisenchant,
    RandomValue
  };
  BOOST_DESCRIBE_NESTED_ENUM(ScoringOption, FixedValue, Count, SumValueInPlay, SumValueOfDamage,
                             SumValueOfHealing, ValueOfBuffingAttack, CurrentAttack,
                             SumValueOfDisenchant, RandomValue)

  float baseValueFriend = 0;
  float baseValueEnemy = 0;  // Used instead when the target is of the other side.
  float multiplyByFriend = 1;
  float multiplyByEnemy = -1;
  ScoringOption scoringOption = ScoringOption::FixedValue;
  TargetCriteria targetCriteria;
  DamageCriteria damageCriteria;
  HealCriteria healCriteria;
  CardEffect buffEffect;
};

void ReadJson(const JsonCursor& json, ScoringCriteria& criteria);

}  // namespace sb
