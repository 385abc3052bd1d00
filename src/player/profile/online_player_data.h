// The account as it was downloaded at sign-in.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/backend_types.h"
#include "protocol/records/news.h"
#include "protocol/records/pack_box.h"
#include "protocol/records/season_data.h"
#include "protocol/records/timed_event.h"

namespace sb {

struct OnlinePlayerData {
  std::vector<PackBoxData> PackBoxes;
  PlayerInventory Inventory;
  TextMap Data;  // The user data.
  std::optional<std::vector<std::string>> PendingReferralGifts;
  std::vector<TimedEventMainData> Events;
  int ActiveExpansions = 0;  // The highest expansion open to the account.
  bool VersionValid = false;
  std::vector<std::string> Promotions;
  std::vector<NewsPieceData> News;
  std::vector<BalanceNewsData> BalanceNews;
  double ServerTime = 0;                 // Milliseconds since 1970.
  std::int64_t LastMessageReadTime = 0;  // Likewise.
  int NewRating = 0;
  sb::SeasonData SeasonData;
};

// The download of the warlords: each character's read-only data, empty until it has come.
struct HeroesOnlineData {
  std::vector<std::pair<std::string, std::optional<TextMap>>> heroesData;
};

}  // namespace sb
