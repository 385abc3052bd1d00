// The six tiers that a rating is shown as. Tier 0 is the highest.
#pragma once

#include "base/fields.h"

namespace sb {

struct RatingTiers {
  static constexpr int kLegendTier = 0;
  static constexpr int kBronzeTier = 4;
  static constexpr int kWoodTier = 5;

  // The lowest rating of each tier.
  int legendElo = 0;
  int platinumElo = 0;
  int goldElo = 0;
  int silverElo = 0;
  int bronzeElo = 0;
  SB_FIELDS(legendElo, platinumElo, goldElo, silverElo, bronzeElo)

  int GetTierFromElo(int rating) const;
};

// Read on first use. Throws JsonError.
const RatingTiers& AuthoredRatingTiers();

}  // namespace sb
