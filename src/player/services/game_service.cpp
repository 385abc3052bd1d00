/*
 * Ties the player's account to a user of the device's game service and passes achievement progress
 * on to it. Signing in authenticates with the service first, then compares its user with the
 * linked id and accepts, links or signs out again. A refused sign-in sets
 * signedOutOfGameServiceFlag, and a matching or newly linked user clears it. Achievement reports
 * are skipped while nobody is authenticated.
 */
#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/localization.h"
#include "meta/achievements/achievements.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_service_manager.h"

namespace sb {
namespace {

GameService& Platform() { return Device::Current().gameService; }

// Every step whose target has not been passed yet counts one more.
void CountTowardsSteps(GameServiceManager& service, AvailableAchievements achievement, int total) {
  if (!Platform().IsAuthenticated()) return;
  for (int rank = 0; rank < Achievements::kSteps; ++rank) {
    // A target equal to the total still counts, because this may be the step that reaches it. With
    // targets of 10 and 50, a total of 10 adds one to both, and a total of 11 only to the second.
    if (Achievements::GetAchievementTarget(achievement, rank) < total) continue;
    service.ReportIncrementAchievement(Achievements::GetGlobalAchievementId(achievement, rank), 1);
  }
}

}  // namespace

void PlayerDataManager::ActivateGameService() { gameServiceManager->InitializeService(); }

bool PlayerDataManager::IsAlreadyRegisteredToGameService() const {
  return !GameStaticData::gameServiceId.empty();
}

bool PlayerDataManager::IsCurrentlySignedInToGameService() const {
  return Platform().IsAuthenticated();
}

void PlayerDataManager::SignInGameService(GameServiceAnswer done, bool preliminarySignIn) {
  if (!IsLoggedIn()) return done(false, "");
  // This case must be caught first, because SignInService answers an authenticated user with a
  // failure.
  if (IsCurrentlySignedInToGameService()) return ProcessGameServiceAccount(done);

  gameServiceManager->SignInService([=, this](bool ok, const std::string& message) {
    if (!ok) {
      Log::Error("The game service refused the sign-in: {}", message);
      signedOutOfGameServiceFlag = true;
      return done(false, message);
    }
    // A preliminary sign-in ends with the authentication: no id is compared or linked, and the
    // flag stays as it was.
    preliminarySignIn ? done(true, "") : ProcessGameServiceAccount(done);
  });
}

void PlayerDataManager::ProcessGameServiceAccount(GameServiceAnswer done) {
  if (!IsAlreadyRegisteredToGameService()) return LinkGameService(done);
  if (GameStaticData::gameServiceId != Platform().UserId()) {
    SignOutGameService();
    return done(false, Translate("MainMenu/GameService/AlreadyLinkedToAnotherAccount"));
  }
  signedOutOfGameServiceFlag = false;
  done(true, "");
}

void PlayerDataManager::LinkGameService(GameServiceAnswer done) {
  // The id is copied before the request goes out, so the one stored on success is the one the back
  // end linked.
  const std::string platformId = Platform().UserId();
  const auto onLinked = [=, this](NoResult) {
    SyncAllGameServiceAchievements();
    GameStaticData::gameServiceId = platformId;
    // The service's user name is only a default and does not replace a name the player already
    // has.
    if (GameStaticData::playerNameOnline.empty()) SetPlayerName(Platform().UserName());
    signedOutOfGameServiceFlag = false;
    done(true, "");
  };
  SendRequest(this, request::LinkCustomId{platformId}, onLinked, [=, this](const BackendError&) {
    SignOutGameService();
    done(false, GameStaticData::GetLocalizedBackendError(
                    BackendErrorCode::LinkedIdentifierAlreadyClaimed));
  });
}

void PlayerDataManager::SignOutGameService() { gameServiceManager->SignOutService(); }

void PlayerDataManager::UnlinkGameService() {
  // The local id is kept until the back end confirms, so a failed request leaves the link as it
  // was.
  SendRequest(this, request::UnlinkCustomId{}, [this](NoResult) {
    GameStaticData::gameServiceId.clear();
    SignOutGameService();
    SavePlayerData();
  });
}

void PlayerDataManager::UpdateRankedMatchGameServiceAchievement(int matchesPlayed, bool matchWon,
                                                                int matchesWon) {
  CountTowardsSteps(*gameServiceManager, AvailableAchievements::PlayRank, matchesPlayed);
  // Without a win matchesWon has not moved, and counting it again would add a step that no match
  // earned.
  if (matchWon) CountTowardsSteps(*gameServiceManager, AvailableAchievements::WinRank, matchesWon);
}

void PlayerDataManager::UpdateArenaRunsGameServiceAchievement(int runs) {
  CountTowardsSteps(*gameServiceManager, AvailableAchievements::ArenaRuns, runs);
}

void PlayerDataManager::GrantCompleteGameServiceAchievement(const AchievementProgress& progress) {
  if (!IsCurrentlySignedInToGameService()) return;
  gameServiceManager->ReportAchievementComplete(
      Achievements::GetGlobalAchievementId(progress.achievement, progress.currentRank));
}

// Completes the steps below currentRank and gives the others the whole progress. With currentRank
// 1 and a progress of 7, step 0 is completed and each later step of a counting achievement gets 7.
// The progress goes out as an increment, not as a total, so this belongs to a new link and not to
// routine updates.
void PlayerDataManager::SyncAllGameServiceAchievements() {
  if (!IsCurrentlySignedInToGameService()) return;
  for (const AchievementProgress& progress : Achievements::GetAchievementProgressList(*this)) {
    const bool counts = Achievements::IsSteppedPlatformAchievement(progress.achievement) &&
                        progress.currentProgress > 0;
    for (int rank = 0; rank < Achievements::kSteps; ++rank) {
      const std::string id = Achievements::GetGlobalAchievementId(progress.achievement, rank);
      if (rank < progress.currentRank) {
        gameServiceManager->ReportAchievementComplete(id);
      } else if (counts) {
        gameServiceManager->ReportIncrementAchievement(id, progress.currentProgress);
      }
    }
  }
}

}  // namespace sb
