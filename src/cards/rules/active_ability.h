// An ability that a unit in play can use for mana. A warlord's are its hero powers.
#pragma once

#include <string>
#include <vector>

#include "cards/rules/scoring_criteria.h"
#include "cards/rules/standard_ability_logic.h"
#include "engine/asset_id.h"

namespace sb {

struct ActiveAbility {
  // In English. Screens ask the card's definition for the localized texts.
  std::string abilityName;
  std::string abilityDesc;
  int minHeroLevel = 0;
  int manaCost = 0;
  Picture abilitySprite;
  bool targeted = false;
  bool playAnim = false;
  TargetCriteria targetCriteria;
  StandardSteps activeAbilityLogic;
  std::vector<ScoringCriteria> cardTargetScoringCriteria;
  std::vector<ScoringCriteria> nonTargetScoringCriteria;
};

void ReadJson(const JsonCursor& json, ActiveAbility& ability);

}  // namespace sb
