/*
 * Forwards calls to the device's game service and logs the ones that fail. It keeps no state:
 * whether somebody is signed in is asked of the service each time. SignInService runs its callback
 * before it returns, so a caller must be ready for the answer at once.
 */
#include "player/services/game_service_manager.h"

#include "base/log.h"
#include "device/device.h"

namespace sb {
namespace {

GameService& Service() { return Device::Current().gameService; }

}  // namespace

void GameServiceManager::InitializeService() { Service().Activate(); }

void GameServiceManager::SignInService(const SignInCallback& callback) {
  // Being signed in already is reported as a failure, so callers that accept it have to check
  // beforehand.
  if (Service().IsAuthenticated()) return callback(false, "Already authenticated");
  if (Service().Authenticate()) return callback(true, "");
  Log::Warning("The game service refused the sign-in");
  callback(false, "Failed to authenticate");
}

void GameServiceManager::SignOutService() {
  if (!Service().IsAuthenticated()) return Log::Warning("Nobody is signed in to the game service");
  Service().SignOut();
}

void GameServiceManager::ReportIncrementAchievement(const std::string& achievementId, int steps) {
  if (Service().IncrementAchievement(achievementId, steps)) return;
  Log::Error("The game service did not add {} to achievement {}", steps, achievementId);
}

void GameServiceManager::ReportAchievementComplete(const std::string& achievementId) {
  if (Service().CompleteAchievement(achievementId)) return;
  Log::Error("The game service did not complete achievement {}", achievementId);
}

}  // namespace sb
