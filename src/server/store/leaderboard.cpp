/*
 * Ranks the rows of one statistic by value, highest first, and by serial among equals, the lower
 * one ahead. No rank is stored: PositionOf counts the rows above a player, and a listing numbers
 * its rows as they come. Both must keep to the same order, since Around finds the place with one
 * and reads the page with the other.
 */
#include "server/store/leaderboard.h"

#include <algorithm>

#include "server/store/store.h"

namespace sb {
namespace {

std::vector<LeaderboardEntry> Entries(const std::vector<Row>& rows, int position) {
  std::vector<LeaderboardEntry> entries;
  for (const Row& row : rows) entries.push_back({row.Text(0), row.Text(1), position++, row.Int(2)});
  return entries;
}

}  // namespace

int Leaderboard::Size() const {
  return store->First("SELECT count(*) FROM statistics WHERE name = ?", {statistic})->Int(0);
}

std::optional<int> Leaderboard::PositionOf(std::string_view playerId) const {
  const auto own = store->First(
      "SELECT value, serial FROM statistics WHERE player = ? AND name = ?", {playerId, statistic});
  if (!own) return std::nullopt;
  // With values 50, 40 and 40 at serials 7, 3 and 5, the player at serial 5 gets 2 and the one at
  // serial 3 gets 1.
  return store
      ->First(R"(SELECT count(*) FROM statistics
                 WHERE name = ?1 AND value >= ?2 AND (value > ?2 OR serial < ?3))",
              {statistic, own->Long(0), own->Long(1)})
      ->Int(0);
}

std::vector<LeaderboardEntry> Leaderboard::From(int firstPosition, int maxEntries) const {
  return Entries(store->Rows(R"(SELECT id, display_name, value
                                FROM statistics JOIN players ON id = player WHERE name = ?
                                ORDER BY value DESC, serial LIMIT ? OFFSET ?)",
                             {statistic, maxEntries, firstPosition}),
                 firstPosition);
}

std::vector<LeaderboardEntry> Leaderboard::Around(std::string_view playerId, int maxEntries) const {
  const std::optional<int> position = PositionOf(playerId);
  if (!position) return {};
  // Centres the page on the player, but moves it up near the end so that it stays full: position
  // 10 of 12 entries with a page of 5 gives min(8, 7), so 7. A board shorter than the page gives a
  // negative start, which becomes 0 below.
  const int first = std::min(*position - maxEntries / 2, Size() - maxEntries);
  return From(std::max(first, 0), maxEntries);
}

std::vector<LeaderboardEntry> Leaderboard::AmongFriendsOf(std::string_view playerId,
                                                          int maxEntries) const {
  // The union puts the player beside the friends on their own list, whether or not those friends
  // list the player too.
  return Entries(store->Rows(R"(SELECT id, display_name, value
                                FROM statistics JOIN players ON id = player
                                WHERE name = ?1 AND player IN
                                  (SELECT ?2 UNION SELECT friend FROM friends WHERE player = ?2)
                                ORDER BY value DESC, serial LIMIT ?3)",
                             {statistic, playerId, maxEntries}),
                 0);
}

}  // namespace sb
