// When a player last read the news.
#pragma once

#include <cstdint>

namespace sb {

class Player;

// Milliseconds since 1970, or 0 for never.
std::int64_t LastMessageReadTime(const Player& player);

}  // namespace sb
