// The experience that a match is worth: what the game expects, and what the back end pays.
#pragma once

#include "base/log.h"
#include "protocol/records/timed_event.h"

namespace sb {

inline int RankedMatchXp(bool won) { return won ? 140 : 70; }

inline int EventMatchXp(const TimedEventMainData& event, bool won) {
  const int authored = won ? event.xpPerVictory : event.xpPerDefeat;
  if (authored >= 0) return authored;
  Log::Error("Getting negative XP {} for event {}", authored, event.uniqueId);
  return won ? 120 : 60;
}

inline int BoostedXp(int xp, bool boostActive) { return boostActive ? 2 * xp : xp; }

}  // namespace sb
