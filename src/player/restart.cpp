#include "player/restart.h"

#include "cards/settings/game_static_data.h"
#include "engine/scene/stage.h"
#include "menu/scene/blocking_overlay.h"
#include "player/player_data_manager.h"

namespace sb {

bool HasSignInExpired(const PlayerDataManager& playerData) {
  return playerData.IsLoggedIn() &&
         TotalHours(Clock::LocalNow() - playerData.loginTime) >= GameStaticData::maxHoursLoggedIn;
}

bool HasBeenAwayTooLong(const PlayerDataManager& playerData) {
  if (playerData.pauseTime == DateTime()) return false;
  const double minutesAway = TotalMinutes(Clock::LocalNow() - playerData.pauseTime);
  return minutesAway >= GameStaticData::maxMinInBackground || HasSignInExpired(playerData);
}

// The two go with the scene that is being left, when "Intro" replaces it at the end of this frame:
// until then that scene's routines and timers still run, and may still read them.
void ReturnToIntro(PlayerDataManager* playerData) {
  if (playerData) playerData->node->SetParent(Stage::SceneRoot());
  if (BlockingOverlay::singletonOverlay) {
    BlockingOverlay::singletonOverlay->node->SetParent(Stage::SceneRoot());
  }
  Stage::LoadScene("Intro");
}

void RestartFromIntro(PlayerDataManager& playerData) {
  GameStaticData::firstLaunch = true;
  ReturnToIntro(&playerData);
}

}  // namespace sb
