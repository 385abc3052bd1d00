// The news of content/server/news.json, and when a player last read it.
#pragma once

#include <cstdint>

#include "protocol/records/news.h"

namespace sb {

class Player;

struct Bulletin {
  std::vector<NewsPieceData> general;
  std::vector<BalanceNewsData> balance;
  SB_FIELDS(general, balance)
};

// Without what is dated later.
Bulletin PublishedBy(DateTime now);

// Milliseconds since 1970, or 0 for never.
std::int64_t LastMessageReadTime(const Player& player);

}  // namespace sb
