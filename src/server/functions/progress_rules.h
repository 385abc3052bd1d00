// What a new account starts with, and how ratings and rewards move: content/server/progress.json.
#pragma once

#include "protocol/records/live_settings.h"

namespace sb {

struct ProgressRules {
  int startingGems = 0;
  int startingGold = 0;
  int activeExpansions = 0;
  int maxDecksPerWarlord = 0;
  int referralPacks = 0;           // For each of the two players.
  int maxReferralGiftsPerDay = 0;  // Earned by one referrer, however many name them.

  int startingRating = 0;  // Nobody falls below it.
  int ratingStake = 0;     // The most that one match can move a rating.
  int climberBonus = 0;  // More for a win below the gold tier, so that the early tiers go quickly.
  int gemsPerWin = 0;
  int maxGemsFromWinsPerDay = 0;
  // Below what a battle against the computer has been seen to last, by a margin: no result that
  // comes sooner can be a real victory.
  int shortestBattleSeconds = 0;

  AdSettingsData adverts;
  ConnectionSettingsData connection;

  SB_FIELDS(startingGems, startingGold, activeExpansions, maxDecksPerWarlord, referralPacks,
            maxReferralGiftsPerDay, startingRating, ratingStake, climberBonus, gemsPerWin,
            maxGemsFromWinsPerDay, shortestBattleSeconds, adverts, connection)

  // The result is 1, 0.5 or 0.
  int RatingAfter(int rating, int opponentRating, float result) const;
};

const ProgressRules& AuthoredProgressRules();

// Read-only data: how many adverts the back end has paid this player for, all told.
inline constexpr char kAdvertsRewardedKey[] = "AdvertsRewarded";

}  // namespace sb
