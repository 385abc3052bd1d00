// The one-shot sounds of the shop.
#pragma once

#include <boost/describe/enum.hpp>

namespace sb {

// The values are ten apart, so a new sound can go between two others without renumbering them. A
// zero-initialised value is Undefined.
enum class ShopSounds {
  Undefined = 0,
  PurchaseStart = 10,
  PurchaseSuccessful = 20,
  PurchaseCancelled = 30,
  BoosterSelect = 40,
  BoosterOpen = 50,
  BoosterCardReveal = 60,
  GemCounter = 70,
  SelectShopCounter = 80,
  BoosterRecallCards = 90,
  BoxSelect = 100,
  BoosterRipOpen = 110,
  RevealCardRare = 120,
  RevealCardEpic = 130,
  RevealCardLegendary = 140,
};
// Boost.Describe knows just the names listed here, so a new enumerator has to be added to this
// list too.
BOOST_DESCRIBE_ENUM(ShopSounds, Undefined, PurchaseStart, PurchaseSuccessful, PurchaseCancelled,
                    BoosterSelect, BoosterOpen, BoosterCardReveal, GemCounter, SelectShopCounter,
                    BoosterRecallCards, BoxSelect, BoosterRipOpen, RevealCardRare, RevealCardEpic,
                    RevealCardLegendary)

}  // namespace sb
