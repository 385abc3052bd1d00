// Where the player started to share something.
#pragma once

#include <boost/describe/enum.hpp>

namespace sb {

enum class ShareLocation {
  undefined = 0,
  endMatch = 10,
  deck = 20,
  storeBox = 30,
  storeBooster = 40,
  referral = 50,
  profile = 60,
};
BOOST_DESCRIBE_ENUM(ShareLocation, undefined, endMatch, deck, storeBox, storeBooster, referral,
                    profile)

}  // namespace sb
