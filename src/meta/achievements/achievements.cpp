/*
 * Works out achievement progress from the player's data and keeps the count of steps claimed. The
 * list joins each achievement's claimed rank with its progress, target and prize, and the claim
 * check then compares progress with target. Claiming works on a separate map of ranks, which is
 * passed in by value and returned, so the caller has to store the result.
 */
#include "meta/achievements/achievements.h"

#include <algorithm>

#include "base/log.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

int CampaignProgress(const PlayerDataManager& playerData) {
  // The furthest event is tested first, so completing Campaign6 gives 3 whatever the earlier ones
  // say.
  if (playerData.IsEventCompleted("Campaign6")) return 3;
  if (playerData.IsEventCompleted("Campaign3")) return 2;
  return playerData.IsEventCompleted("Campaign1") ? 1 : 0;
}

int RegisterProgress(const PlayerDataManager& playerData) {
  // Each stage needs the one before it: a guest stays at 0 even after watching ads, and an account
  // that has not set ratedGameFlag stays at 1.
  if (playerData.isGuestAccount) return 0;
  if (!playerData.ratedGameFlag) return 1;
  return playerData.adsPlayerData && playerData.adsPlayerData->adsWatched > 0 ? 3 : 2;
}

int DifferentCardsOwned(const PlayerDataManager& playerData) {
  // Counts different cards, not copies: five copies of one card add 1, and an entry with no copies
  // adds nothing.
  return static_cast<int>(
      std::ranges::count_if(playerData.ownedCardsCollection.ownedCards,
                            [](const OwnedCard& card) { return card.numberOfCopies > 0; }));
}

}  // namespace

std::vector<AchievementProgress> Achievements::GetAchievementProgressList(
    const PlayerDataManager& playerData) {
  std::vector<AchievementProgress> list;
  for (const auto& entry : kEnumerators<AvailableAchievements>) {
    const auto claimed = playerData.achievementsData.find(std::string(entry.name));
    // An achievement with no entry in the player's data counts as having no steps claimed.
    const int rank = claimed == playerData.achievementsData.end() ? 0 : claimed->second;
    list.push_back(GetAchievementProgress(entry.value, rank, playerData));
  }
  return list;
}

AchievementProgress Achievements::GetAchievementProgress(AvailableAchievements achievement,
                                                         int rank,
                                                         const PlayerDataManager& playerData) {
  // Only the target and the prize depend on the rank. Progress is a running total that a claim
  // does not reset, so the next step may be claimable straight away.
  return {.achievement = achievement,
          .currentRank = rank,
          .currentProgress = GetAchievementProgress(achievement, playerData),
          .currentTarget = GetAchievementTarget(achievement, rank),
          .currentGemsPrize = GetAchievementGems(achievement, rank),
          .showProgress = GetShowAchievementProgress(achievement)};
}

int Achievements::GetAchievementProgress(AvailableAchievements achievement,
                                         const PlayerDataManager& playerData) {
  switch (achievement) {
    using enum AvailableAchievements;
    case Campaign: return CampaignProgress(playerData);
    case Register: return RegisterProgress(playerData);
    case CollectCards: return DifferentCardsOwned(playerData);
    case PlayRank: return playerData.rankedMatchesPlayed;
    case WinRank: return playerData.rankedMatchesWon;
    case ArenaRuns: return playerData.arenaRuns;
    case ArenaWins: return playerData.arenaMaxWins;
  }
  // Reached only by a value that has no case above; it then counts as no progress.
  Log::Error("There is no achievement {}", achievement);
  return 0;
}

int Achievements::GetAchievementsPendingToClaim(const PlayerDataManager& playerData) {
  // Counts achievements, not steps: one whose progress already covers two unclaimed steps adds 1.
  return static_cast<int>(
      std::ranges::count_if(GetAchievementProgressList(playerData), CanClaimAchievement));
}

Achievements::Ranks Achievements::CreateAchievementsData() {
  Ranks ranks;
  for (const auto& entry : kEnumerators<AvailableAchievements>) ranks.emplace(entry.name, 0);
  return ranks;
}

Achievements::Ranks Achievements::UpdateAchievementClaim(Ranks ranks,
                                                         AvailableAchievements achievement) {
  // merge adds only the names that are missing, at rank 0, and leaves existing ranks alone. A map
  // holding just PlayRank at 2 keeps that 2 and gains the others.
  ranks.merge(CreateAchievementsData());
  int& rank = ranks[EnumName(achievement)];
  // A rank that has reached kSteps is logged and returned unchanged, so a repeated claim cannot
  // push it past the last step.
  if (rank < kSteps) {
    ++rank;
  } else {
    Log::Error("Every step of achievement {} is already claimed", achievement);
  }
  return ranks;
}

std::string Achievements::GetGlobalAchievementId(AvailableAchievements achievement, int rank) {
  // Steps are numbered from 1 in the id: rank 0 gives 1, and a rank between 0 and kSteps gives
  // rank + 1, so 1 becomes 2. A rank outside that range, kSteps included, gives 1.
  return fmt::format("{} {}", achievement, rank > 0 && rank < kSteps ? rank + 1 : 1);
}

bool Achievements::IsSteppedPlatformAchievement(AvailableAchievements achievement) {
  using enum AvailableAchievements;
  return achievement == PlayRank || achievement == WinRank || achievement == ArenaRuns;
}

}  // namespace sb
