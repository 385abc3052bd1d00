/*
 * Asks for a leaderboard page of one entry around the player and passes that entry on. An empty
 * page and a failed request both give null. The pointer leads into the answer's own entries, so
 * done must use or copy it before returning.
 */
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"

namespace sb {

void PlayerDataManager::GetPlayerTournamentLeaderboard(
    const std::string& statistic, std::function<void(const LeaderboardEntry*)> done) {
  SendRequest(
      this, request::GetLeaderboardPage{statistic, LeaderboardRange::AroundPlayer, 1},
      [done](const auto& entries) { done(entries.empty() ? nullptr : &entries.front()); },
      [done](const BackendError&) { done(nullptr); });
}

}  // namespace sb
