// Two small tests that triggers, filters and conditions share.
#pragma once

#include "cards/rules/target_criteria.h"

namespace sb {

inline bool CoversTurn(PlayersAffected turns, bool isOwnTurn) {
  return turns != (isOwnTurn ? PlayersAffected::Enemy : PlayersAffected::Self);
}

// An option that is no plain comparison holds.
inline bool Compares(int value, StatFilterOptions option, int reference) {
  switch (option) {
    case StatFilterOptions::EqualTo: return value == reference;
    case StatFilterOptions::EqualOrHigher: return value >= reference;
    case StatFilterOptions::EqualOrLower: return value <= reference;
    default: return true;
  }
}

}  // namespace sb
