/*
 * Searches a prize's army entries in order; the first match decides, even if its own item is empty
 * and the common one is returned.
 */
#include "protocol/records/event_prize.h"

namespace sb {

// The reference points into this prize and must not outlive it.
const std::string& EventPrizeData::GetArmyCatalogItem(CardArmy army) const {
  for (const EventArmyPrizeData& prize : armyPrizes) {
    if (prize.army == army) return prize.catalogItem.empty() ? catalogItem : prize.catalogItem;
  }
  return catalogItem;
}

}  // namespace sb
