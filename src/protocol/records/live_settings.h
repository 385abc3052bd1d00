// Settings that the back end hands out at sign-in. The defaults hold when it sends none.
#pragma once

#include "base/fields.h"

namespace sb {

struct AdSettingsData {
  bool adsEnabled = true;
  int gemsPerAd = 5;
  int maxDailyAds = 10;
  SB_FIELDS(adsEnabled, gemsPerAd, maxDailyAds)
};

// Of the relay connection.
struct ConnectionSettingsData {
  int QuickResends = 3;
  int MaxResendsBeforeDisconnect = 7;
  int BackgroundTimeout = 10;  // Seconds.
  bool DisconnectOnPause = false;
  SB_FIELDS(QuickResends, MaxResendsBeforeDisconnect, BackgroundTimeout, DisconnectOnPause)
};

}  // namespace sb
