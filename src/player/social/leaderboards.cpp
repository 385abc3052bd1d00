/*
 * Fetches leaderboard pages, all of them through Fetch, which checks the length of the answer. The
 * public methods choose the statistic, the range and the page size. A null page means failure,
 * while an empty one is a valid answer. The pointer given to done leads into the answer itself, so
 * use it only during the callback and copy what has to last.
 */
#include "base/log.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"

namespace sb {
namespace {

// A page longer than was asked for is no answer of the back end's, and is refused.
void Fetch(Object* owner, const request::GetLeaderboardPage& page,
           PlayerDataManager::BoardFetched done) {
  const auto check = [done,
                      wanted = page.maxEntries](const std::vector<LeaderboardEntry>& entries) {
    // A shorter page is accepted: of 50 asked for, 12 entries pass and 51 do not.
    if (std::ssize(entries) <= wanted) return done(&entries);
    Log::Warning("A leaderboard page of {} entries is longer than the {} asked for", entries.size(),
                 wanted);
    done(nullptr);
  };
  SendRequest(owner, page, check, [done](const BackendError&) { done(nullptr); });
}

}  // namespace

void PlayerDataManager::GetLeaderboard(const std::string& statistic, BoardFetched done) {
  Fetch(this, {statistic, LeaderboardRange::AroundPlayer, 20}, done);
}

void PlayerDataManager::GetTopLeaderboard(const std::string& statistic, BoardFetched done) {
  Fetch(this, {statistic, LeaderboardRange::Top, 50}, done);
}

void PlayerDataManager::GetFriendsLeaderboard(const std::string& statistic, BoardFetched done) {
  Fetch(this, {statistic, LeaderboardRange::Friends, 50}, done);
}

void PlayerDataManager::GetLeadeboardThisSeason(BoardFetched done) {
  // Without onlinePlayerData the season's statistic has no known name, so done gets null at once
  // and nothing is sent.
  onlinePlayerData ? GetTopLeaderboard(onlinePlayerData->SeasonData.StatisticName, done)
                   : done(nullptr);
}

void PlayerDataManager::GetLeadeboardPreviousSeason(BoardFetched done) {
  onlinePlayerData ? GetTopLeaderboard(onlinePlayerData->SeasonData.PreviousStatisticName, done)
                   : done(nullptr);
}

void PlayerDataManager::GetPlayerTournamentLeaderboard(
    const std::string& statistic, std::function<void(const LeaderboardEntry*)> done) {
  Fetch(this, {statistic, LeaderboardRange::AroundPlayer, 1}, [=, this](const auto* entries) {
    // The one entry around the player need not be the player's own, so its id is compared. A
    // failed call, an empty page and another player's entry all give null.
    const bool isListed =
        entries && !entries->empty() && entries->front().playerId == backendPlayerId;
    done(isListed ? &entries->front() : nullptr);
  });
}

}  // namespace sb
