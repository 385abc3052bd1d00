// The arguments and results of the functions for timed events and closed decks.
#pragma once

#include "base/json.h"

namespace sb {

inline constexpr char kLeagueEventId[] = "League";
inline constexpr char kClosedDeckEventId[] = "ClosedDeck";
inline constexpr char kFreeArenaPromotion[] = "FreeArena";
// A season's position for a player who is ranked by division only.
inline constexpr int kNoRankedPlace = 1'000'000;

// "onEventStageCompleted"
struct PrizeStageArgs {
  std::string eventId;
  int stageIndex = 0;
  SB_FIELDS(eventId, stageIndex)
};

struct PrizeStageResult {
  Json PrizeResult;  // Its form depends on the kind of prize.
  SB_FIELDS(PrizeResult)
};

// "onBattleEventStageFinished". Of these the back end takes only the event and the win.
struct BattleStageArgs {
  std::string eventId;
  bool win = false;
  int xp = 0;
  bool restartFromBeginningFlag = true;
  bool tournament = false;
  SB_FIELDS(eventId, win, xp, restartFromBeginningFlag, tournament)
};

// "chooseClosedDeck"
struct ClosedDeckChoice {
  std::string deckId;  // The deck's name.
  SB_FIELDS(deckId)
};

// The result of "payRefreshClosedDecks".
struct RefreshPayment {
  int PayedAmount = 0;
  SB_FIELDS(PayedAmount)
};

}  // namespace sb
