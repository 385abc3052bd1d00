// The kinds of battle. In a Bot match the computer stands in for a human who did not come.
#pragma once

#include "base/enums.h"

namespace sb {

enum class MatchType {
  Undefined = 0,
  Ranked = 10,
  RankedBot = 20,
  Practice = 30,
  PracticeBot = 40,
  PracticeOffline = 50,
  Tournament = 60,
  TournamentBot = 70,
  EventAI = 80,
  DirectDuel = 90,
  Tutorial = 100,
  ClosedDeck = 110,
  ClosedDeckBot = 120
};
BOOST_DESCRIBE_ENUM(MatchType, Undefined, Ranked, RankedBot, Practice, PracticeBot, PracticeOffline,
                    Tournament, TournamentBot, EventAI, DirectDuel, Tutorial, ClosedDeck,
                    ClosedDeckBot)

}  // namespace sb
