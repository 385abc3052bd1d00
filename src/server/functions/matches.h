// Ratings, and the match that a player has announced. Only an announced match is paid, and once.
#pragma once

#include <optional>

#include "protocol/records/rewards.h"
#include "protocol/records/timed_event.h"
#include "server/store/player.h"

namespace sb {

struct CallContext;

// A tournament match is reported twice, as a rated match and as a stage of its event. Each answer
// is kept, so that a game that lost one gets the same again.
struct AnnouncedMatch {
  std::string opponentId;  // Empty for the computer.
  int opponentRating = 0;  // At the start.
  std::int64_t startedAtMs = 0;
  bool bothStarted = false;  // The opponent has announced the same match against this player.
  std::optional<OnlineRankedMatchResult> rankedAnswer;
  std::optional<EventMatchResult> eventAnswer;
  // What the rated answer stands for: the side's own report, or a loss once the other side's win
  // was paid.
  std::optional<float> rankedResult;
  SB_FIELDS(opponentId, opponentRating, startedAtMs, bothStarted, rankedAnswer, eventAnswer,
            rankedResult)

  bool IsReported() const { return rankedAnswer || eventAnswer; }
};

// The latest; an announcement replaces whatever came before it.
std::optional<AnnouncedMatch> AnnouncedMatchOf(const Player& player);
void SaveAnnouncedMatch(const Player& player, const AnnouncedMatch& match);

// The soonest that the computer can have been beaten, from the start of the battle.
TimeSpan ShortestBattle();
// Whether it is sooner than that since the moment. Also counted since the last battle that the
// player reported, since a player fights one battle at a time.
bool IsSoonerThanABattle(const CallContext& call, std::int64_t sinceMs);
bool IsSoonerThanABattleSinceTheLast(const CallContext& call, std::int64_t sinceMs);
bool IsSoonerThanABattleSinceTheLast(const CallContext& call);
void NoteBattleReported(const CallContext& call);

// Refuses a win or a draw that the match cannot have come to yet: against the computer sooner
// than a battle lasts, against a person who never started this match against the caller, or
// sooner than a battle lasts after the last one. A loss can always be taken.
void RequireResultPossible(const CallContext& call, const AnnouncedMatch& match, bool lost);
// A loss is always taken, but is worth experience and counts as a match played only as often as
// battles can be fought: not sooner than a battle lasts after the last one.
bool LossCounts(const CallContext& call);

struct RatedTally {
  int played = 0;
  int won = 0;
  SB_FIELDS(played, won)
};

RatedTally RatedTallyOf(const Player& player);
int RatingOf(const Player& player);
void SetRating(const Player& player, int rating);

}  // namespace sb
