// The rules of one kind of battle. Read from content/tuning/scenarios.json.
#pragma once

#include "base/fields.h"

namespace sb {

struct ScenarioVariables {
  int startingMana = 3;
  int startingHand = 5;
  int secondExtraCards = 1;  // For the side that goes second.
  int maxMana = 10;
  int maxCardsInHand = 10;

  float clockTimeLimit = 60;  // Seconds of a turn.
  // The fractions of the turn at which the clock's face changes.
  float clockPeriod1Percentage = 0.25f;
  float clockPeriod2Percentage = 0.5f;
  float clockPeriod3Percentage = 0.75f;
  int clockCountdownSec = 10;

  SB_FIELDS(startingMana, startingHand, secondExtraCards, maxMana, maxCardsInHand, clockTimeLimit,
            clockPeriod1Percentage, clockPeriod2Percentage, clockPeriod3Percentage,
            clockCountdownSec)
};

}  // namespace sb
