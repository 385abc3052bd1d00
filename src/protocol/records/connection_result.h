// The result of "onPlayerConnected". The defaults hold for a key that a back end leaves out.
#pragma once

#include "protocol/backend_types.h"
#include "protocol/records/live_settings.h"
#include "protocol/records/news.h"
#include "protocol/records/pack_box.h"
#include "protocol/records/season_data.h"
#include "protocol/records/timed_event.h"

namespace sb {

struct ConnectionResult {
  TextMap Data;  // The user data, as the function left it.
  std::vector<TimedEventMainData> Events;
  std::vector<PackBoxData> PackBoxes;
  int NewRating = 0;
  bool VersionValid = false;
  int ActiveExpansions = 0;
  std::vector<std::string> Promotions;
  std::vector<NewsPieceData> NewsGeneral;
  std::vector<BalanceNewsData> NewsBalance;
  std::int64_t LastMessageReadTime = 0;  // Milliseconds since 1970.
  SeasonData CurrentSeason{0, "RatingA", "RatingB"};
  std::optional<std::string> DailyStore;
  AdSettingsData AdSettings;
  ConnectionSettingsData ConnectionSettings;
  SB_FIELDS(Data, Events, PackBoxes, NewRating, VersionValid, ActiveExpansions, Promotions,
            NewsGeneral, NewsBalance, LastMessageReadTime, CurrentSeason, DailyStore, AdSettings,
            ConnectionSettings)
};

}  // namespace sb
