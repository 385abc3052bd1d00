// The results of ranked matches, and the rewards of tournaments, seasons and closed-deck runs.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/records/crappy_date.h"
#include "protocol/records/event_prize.h"

namespace sb {

// The result of "onRankedMatchOver".
struct OnlineRankedMatchResult {
  int XP = 0;  // The warlord's new total.
  int NewRating = 0;
  int EarnedRating = 0;
  int NewOpponentRating = 0;
  int EarnedOpponentRating = 0;
  int Reward = 0;  // Gems.
  int LastSeasonPlayed = 0;
  SB_FIELDS(XP, NewRating, EarnedRating, NewOpponentRating, EarnedOpponentRating, Reward,
            LastSeasonPlayed)
};

// A reward that waits to be collected.
struct OnlineTournamentReward {
  std::string tournamentDataId;
  std::string eventId;  // The tournament's, or "League", or "ClosedDeck".
  std::vector<EventPrizeData> prizes;
  // The final rank from 0; in a league, a million or more for none. For a closed deck, the wins.
  int position = 0;
  CrappyDate startDate;
  CrappyDate endDate;
  int eventVersion = 0;  // For a league, the season.
  int tier = 0;          // The league division reached.
  SB_FIELDS(tournamentDataId, eventId, prizes, position, startDate, endDate, eventVersion, tier)
};

// One element of the result of "collectTournamentReward".
struct OnlineRewardResult {
  std::string prizeType;   // The name or the number of an EventPrizeType.
  std::string prizeValue;  // The amount or the id granted.
  SB_FIELDS(prizeType, prizeValue)

  EventPrizeType GetprizeType() const {
    return ParseEnum<EventPrizeType>(prizeType).value_or(EventPrizeType::Default);
  }
};

// The result of "updateEndClosedDeck".
struct OnlineUpdateClosedDeckResponse {
  std::vector<OnlineTournamentReward> Rewards;
  int WinCount = 0;
  int ArenaMaxWins = 0;
  int ArenaRuns = 0;
  SB_FIELDS(Rewards, WinCount, ArenaMaxWins, ArenaRuns)
};

struct LeaguePositionRecord {
  int Position = 0;
  int Rating = 0;
  int Season = 0;
  SB_FIELDS(Position, Rating, Season)
};

// The result of "updateEndSeason".
struct OnlineUpdateEndSeasonResponse {
  int LastSeasonLogin = 0;
  int NewRating = 0;
  std::vector<OnlineTournamentReward> Rewards;
  int LegendPoints = 0;
  std::optional<LeaguePositionRecord> HighestPosition;
  SB_FIELDS(LastSeasonLogin, NewRating, Rewards, LegendPoints, HighestPosition)
};

}  // namespace sb
