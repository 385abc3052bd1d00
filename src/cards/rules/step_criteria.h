// What an ability step needs beyond its targets: how much, which card, and on what condition.
#pragma once

#include <vector>

#include "cards/model/anim_info.h"
#include "cards/rules/target_criteria.h"

namespace sb {

class BattleManager;
class CardScript;

struct DamageCriteria {
  ChooseValueOptions valueOptions = ChooseValueOptions::Normal;
  int minDamage = 1;
  int maxDamage = 1;
  DamageType damageType = DamageType::Normal;

  // An estimate that draws no random number.
  int GetAverageDamage(const CardScript* thisCard, const CardScript* targetCard) const;
};

struct HealCriteria {
  ChooseValueOptions valueOptions = ChooseValueOptions::Normal;
  int minValue = 1;
  int maxValue = 1;

  int GetAverageValue(const CardScript* thisCard, const CardScript* targetCard) const;
};

struct SummonCriteria {
  bool isForEnemy = false;
  // One is picked. When empty, the step's target criteria pick from the whole collection.
  std::vector<const RawCardScript*> unitsToSummon;
  PositionOption createAtPos = PositionOption::self;
  PositionOption moveToPos = PositionOption::self;
  bool chooseCardInPlay = false;          // Pick among the step's targets instead.
  bool targetCriteriaMultiplier = false;  // A hand card is made once for each target.
};

struct ReplacePowerCriteria {
  bool isForEnemy = false;
  const RawCardScript* newPower = nullptr;
  const RawCardScript* alternativePower = nullptr;

  SB_FIELDS(isForEnemy, newPower, alternativePower)
};

// The condition of a step. As constructed it always holds: no card is counted, and 0 equals 0.
struct BoardCriteria {
  PlayersAffected playerTurn = PlayersAffected::Both;
  TargetCriteria countCriteria;
  StatFilterOptions triggerIf = StatFilterOptions::EqualTo;
  int referenceValue = 0;

  SB_FIELDS(playerTurn, countCriteria, triggerIf, referenceValue)
};

struct BoardAnalysis {
  static bool MeetsCriteria(BattleManager& manager, const BoardCriteria& criteria,
                            CardScript* thisCard, CardScript* actingCard, CardScript* targetCard);
  static int GetManaLeft(BattleManager& manager, bool isPlayer);
};

void ReadJson(const JsonCursor& json, DamageCriteria& criteria);
void ReadJson(const JsonCursor& json, HealCriteria& criteria);
void ReadJson(const JsonCursor& json, SummonCriteria& criteria);

}  // namespace sb
