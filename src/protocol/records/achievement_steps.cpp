/*
 * Looks up the target and the gems of an achievement's next step in a content table keyed by
 * achievement name, with fallbacks for entries that are missing.
 */
#include "protocol/records/achievement_steps.h"

#include <algorithm>

#include "base/content_file.h"

namespace sb {
namespace {

constexpr int kGemsOfUnknownAchievement = 20;

struct Steps {
  // Without targets the progress is itself a count of steps.
  std::optional<std::array<int, AchievementSteps::kSteps>> targets;
  std::array<int, AchievementSteps::kSteps> gems{};
  SB_FIELDS(targets, gems)
};

// The table is loaded at the first call and kept, so the returned pointer stays valid. Null means
// no entry.
const Steps* FindSteps(AvailableAchievements achievement) {
  static const auto table = LoadContent<std::map<std::string, Steps>>("tuning/achievements.json");
  const auto found = table.find(EnumName(achievement));
  return found == table.end() ? nullptr : &found->second;
}

// A rank of 3, with every step claimed, still reads the last entry, index 2.
int StepOf(int rank) { return std::clamp(rank, 0, AchievementSteps::kSteps - 1); }

}  // namespace

// Without targets, rank 0 needs 1 and rank 2 needs 3; from rank 3 on it stays at 4.
int AchievementSteps::GetAchievementTarget(AvailableAchievements achievement, int rank) {
  const Steps* steps = FindSteps(achievement);
  return steps && steps->targets ? (*steps->targets)[StepOf(rank)] : std::min(rank, kSteps) + 1;
}

int AchievementSteps::GetAchievementGems(AvailableAchievements achievement, int rank) {
  const Steps* steps = FindSteps(achievement);
  return steps ? steps->gems[StepOf(rank)] : kGemsOfUnknownAchievement;
}

}  // namespace sb
