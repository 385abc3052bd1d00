// The players who have a value in one statistic, highest first. A tie goes to whoever got there
// first.
#pragma once

#include "protocol/backend_types.h"

namespace sb {

class Store;

class Leaderboard {
 public:
  Leaderboard(Store& store, std::string statistic)
      : store(&store), statistic(std::move(statistic)) {}

  int Size() const;
  // From 0. Empty for a player without a value.
  std::optional<int> PositionOf(std::string_view playerId) const;

  std::vector<LeaderboardEntry> From(int firstPosition, int maxEntries) const;
  std::vector<LeaderboardEntry> Around(std::string_view playerId, int maxEntries) const;
  // The player and their friends, with positions counted among themselves.
  std::vector<LeaderboardEntry> AmongFriendsOf(std::string_view playerId, int maxEntries) const;

 private:
  Store* store;
  std::string statistic;
};

}  // namespace sb
