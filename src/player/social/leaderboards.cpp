#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"

namespace sb {
namespace {

void Fetch(Object* owner, const request::GetLeaderboardPage& page,
           PlayerDataManager::BoardFetched done) {
  SendRequest(
      owner, page, [done](const auto& entries) { done(&entries); },
      [done](const BackendError&) { done(nullptr); });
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
    const bool isListed =
        entries && !entries->empty() && entries->front().playerId == backendPlayerId;
    done(isListed ? &entries->front() : nullptr);
  });
}

}  // namespace sb
