/*
 * Keeps the clock of one limited offer. BeginOffer notes the start, minutesLeft works out the rest
 * from it, and EndIfRunOut and Load use that to decide whether the offer still runs.
 */
#include "meta/shop/special_offer.h"

#include <algorithm>
#include <limits>

namespace sb {

SpecialOffer::SpecialOffer(const ShopItemCollection& definition) : collection(&definition) {
  for (const ShopItem& item : definition.itemCollection)
    items.push_back(std::make_shared<ShopItemInstance>(item));
}

int SpecialOffer::minutesLeft() const {
  using Limits = std::numeric_limits<int>;
  // Whole minutes, cut off: a 60-minute offer has 0 left at 60 min 59 s and ends at minute 61,
  // when the result is -1.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::minutes>(Clock::UtcNow() - startedTime);
  return static_cast<int>(std::clamp<std::int64_t>(collection->minutesLeft - elapsed.count(),
                                                   Limits::min(), Limits::max()));
}

void SpecialOffer::BeginOffer() {
  active = true;
  startedTime = Clock::UtcNow();
}

bool SpecialOffer::EndIfRunOut() {
  if (!active || !available || minutesLeft() >= 0) return false;
  active = false;
  available = collection->repeatableOffer;
  return true;
}

bool SpecialOffer::Load(const SpecialOfferData& record) {
  startedTime = {std::max<std::int64_t>(record.startedTicks, 0)};
  // Needs startedTime, which minutesLeft reads. A repeatable offer is never spent, just inactive.
  const bool spentWhileAway = record.available && !collection->repeatableOffer && minutesLeft() < 0;
  available = collection->repeatableOffer || (record.available && !spentWhileAway);
  active = available && minutesLeft() > 0;
  return spentWhileAway;
}

}  // namespace sb
