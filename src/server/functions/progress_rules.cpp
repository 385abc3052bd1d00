/*
 * Works out a rating after a match by the Elo formula, and loads the authored rules once, on first
 * use.
 */
#include "server/functions/progress_rules.h"

#include "base/content_file.h"
#include "protocol/records/rating_tiers.h"

namespace sb {

int ProgressRules::RatingAfter(int rating, int opponentRating, float result) const {
  // Equal ratings expect 0.5; a player 400 points below the opponent expects 1/11, about 0.09.
  const double expected = 1 / (1 + std::pow(10, (opponentRating - rating) / 400.0));
  int change = RoundToInt(ratingStake * (result - expected));
  if (result == 1) {
    // A win gains at least 1 even where the change rounds to 0. The bonus goes by the rating
    // before the match.
    change = std::max(change, 1) + (rating < AuthoredRatingTiers().goldElo ? climberBonus : 0);
  }
  return std::max(rating + change, startingRating);
}

const ProgressRules& AuthoredProgressRules() {
  static const auto rules = LoadContent<ProgressRules>("server/progress.json");
  return rules;
}

}  // namespace sb
