#include "device/game_service.h"

#include "device/desktop.h"
#include "device/secrets.h"
#include "device/state_file.h"

namespace sb {

constexpr std::size_t kPlayerIdBytes = 12;

// Keeps a local player in a state file. The order is Activate, Authenticate, then the calls that
// change achievements, each of which writes the whole player back. Signing out only drops a flag,
// so the id and achievements are still there at the next Authenticate.
GameService::GameService(std::filesystem::path file, Desktop& desktop)
    : file(std::move(file)), desktop(desktop), player(LoadStateFile<Player>(this->file)) {}

bool GameService::Authenticate() {
  if (!active) return false;
  // Saved at once, so later runs load the same id.
  if (player.id.empty()) {
    player.id = RandomHex(kPlayerIdBytes);
    SaveStateFile(file, player);
  }
  authenticated = true;
  return true;
}

bool GameService::IncrementAchievement(const std::string& id, int steps) {
  if (!authenticated || steps < 0) return false;
  int& total = player.achievements[id].steps;
  // Lowers the total before adding, so the sum stops at the int maximum: with 10 steps, max - 3
  // becomes max - 10 and then max.
  total = std::min(total, std::numeric_limits<int>::max() - steps) + steps;
  SaveStateFile(file, player);
  return true;
}

bool GameService::CompleteAchievement(const std::string& id) {
  if (!authenticated) return false;
  player.achievements[id].complete = true;
  SaveStateFile(file, player);
  return true;
}

void GameService::ShowAchievements(std::string title) {
  std::string lines;
  for (const auto& [id, achievement] : player.achievements) {
    lines += achievement.complete ? id + " ✓\n" : fmt::format("{}: {}\n", id, achievement.steps);
  }
  desktop.Notify({std::move(title), std::move(lines)});
}

}  // namespace sb
