// The rules of the achievements: where each one's progress comes from, and what can be claimed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/records/achievement_steps.h"

namespace sb {

class PlayerDataManager;

struct AchievementProgress {
  AvailableAchievements achievement = AvailableAchievements::Campaign;
  int currentRank = 0;  // The steps claimed.
  int currentProgress = 0;
  int currentTarget = 0;  // Of the next step, as is the prize.
  int currentGemsPrize = 0;
  bool showProgress = false;  // As a count.
};

struct Achievements : AchievementSteps {
  using Ranks = std::map<std::string, int>;  // By the achievement's name.

  static std::vector<AchievementProgress> GetAchievementProgressList(
      const PlayerDataManager& playerData);
  static AchievementProgress GetAchievementProgress(AvailableAchievements achievement, int rank,
                                                    const PlayerDataManager& playerData);
  static int GetAchievementProgress(AvailableAchievements achievement,
                                    const PlayerDataManager& playerData);
  static int GetAchievementsPendingToClaim(const PlayerDataManager& playerData);

  static bool GetShowAchievementProgress(AvailableAchievements achievement) {
    return achievement > AvailableAchievements::Register;
  }
  static bool AchievementCompleted(const AchievementProgress& progress) {
    return progress.currentRank >= kSteps;
  }
  static bool CanClaimAchievement(const AchievementProgress& progress) {
    return progress.currentProgress >= progress.currentTarget && !AchievementCompleted(progress);
  }
  static int GetNextRank(const AchievementProgress& progress) { return progress.currentRank + 1; }

  static Ranks CreateAchievementsData();
  static Ranks UpdateAchievementClaim(Ranks ranks, AvailableAchievements achievement);

  // The game service has an achievement of its own for each step. A stepped one counts up there.
  static std::string GetGlobalAchievementId(AvailableAchievements achievement, int rank);
  static bool IsSteppedPlatformAchievement(AvailableAchievements achievement);
};

}  // namespace sb
