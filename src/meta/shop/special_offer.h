// A set of shop items that is sold for a limited time after something has started it.
#pragma once

#include "base/clock.h"
#include "meta/shop/shop_item_instance.h"

namespace sb {

class SpecialOffer {
 public:
  explicit SpecialOffer(const ShopItemCollection& definition);

  const ShopItemCollection* collection;
  ShopItemInstances items;
  bool active = false;
  bool available = true;  // False once an offer that does not repeat has run out.
  DateTime startedTime;   // UTC.

  const std::string& id() const { return collection->collectionId; }
  bool filterByArmy() const { return collection->filterByInitialArmy; }
  std::int64_t startTicks() const { return startedTime.ticks; }
  // Below 0 once it has run out.
  int minutesLeft() const;

  void BeginOffer();
  // Each returns whether the offer ran out just now, so that the offers need saving.
  bool EndIfRunOut();
  bool Load(const SpecialOfferData& record);
};

}  // namespace sb
