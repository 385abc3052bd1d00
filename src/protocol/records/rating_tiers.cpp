/*
 * Turns a rating into a tier, using thresholds loaded once from the tuning content.
 */
#include "protocol/records/rating_tiers.h"

#include "base/content_file.h"

namespace sb {

// Counts down from 5 for each threshold reached, equality included: reaching bronze and silver but
// not gold gives 3. The thresholds must ascend, as the first one missed ends the loop.
int RatingTiers::GetTierFromElo(int rating) const {
  int tier = kWoodTier;
  for (const int threshold : {bronzeElo, silverElo, goldElo, platinumElo, legendElo}) {
    if (rating < threshold) break;
    --tier;
  }
  return tier;
}

const RatingTiers& AuthoredRatingTiers() {
  static const auto tiers = LoadContent<RatingTiers>("tuning/rating_tiers.json");
  return tiers;
}

}  // namespace sb
