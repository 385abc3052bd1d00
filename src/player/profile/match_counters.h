// What the player has done in matches of each kind. The order is part of the save format.
#pragma once

#include "base/fields.h"

namespace sb {

struct MatchCounters {
  int rankedMatchesPlayed = 0;
  int rankedMatchesWon = 0;
  int casualMatchesPlayed = 0;
  int casualMatchesWon = 0;
  int practiceMatchesPlayed = 0;
  int practiceMatchesWon = 0;
  int practiceMinionsPlayed = 0;
  int practiceSpellsPlayed = 0;
  int practiceMinionsKilled = 0;
  int casualMinionsPlayed = 0;
  int casualSpellsPlayed = 0;
  int casualMinionsKilled = 0;
  int rankedMinionsPlayed = 0;
  int rankedSpellsPlayed = 0;
  int rankedMinionsKilled = 0;
  SB_FIELDS(rankedMatchesPlayed, rankedMatchesWon, casualMatchesPlayed, casualMatchesWon,
            practiceMatchesPlayed, practiceMatchesWon, practiceMinionsPlayed, practiceSpellsPlayed,
            practiceMinionsKilled, casualMinionsPlayed, casualSpellsPlayed, casualMinionsKilled,
            rankedMinionsPlayed, rankedSpellsPlayed, rankedMinionsKilled)

  MatchCounters& Counters() { return *this; }
  const MatchCounters& Counters() const { return *this; }
};

}  // namespace sb
