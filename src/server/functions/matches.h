// Ratings, and the match that a player has announced. Only an announced match is paid, and once.
#pragma once

#include <optional>

#include "protocol/records/rewards.h"
#include "protocol/records/timed_event.h"
#include "server/store/player.h"

namespace sb {

// A tournament match is reported twice, as a rated match and as a stage of its event. Each answer
// is kept, so that a game that lost one gets the same again.
struct AnnouncedMatch {
  std::string opponentId;  // Empty for the computer.
  int opponentRating = 0;  // At the start.
  std::optional<OnlineRankedMatchResult> rankedAnswer;
  std::optional<EventMatchResult> eventAnswer;
  SB_FIELDS(opponentId, opponentRating, rankedAnswer, eventAnswer)
};

// The latest; an announcement replaces whatever came before it.
std::optional<AnnouncedMatch> AnnouncedMatchOf(const Player& player);
void SaveAnnouncedMatch(const Player& player, const AnnouncedMatch& match);

struct RatedTally {
  int played = 0;
  int won = 0;
  SB_FIELDS(played, won)
};

RatedTally RatedTallyOf(const Player& player);
int RatingOf(const Player& player);
void SetRating(const Player& player, int rating);

}  // namespace sb
