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

void ReturnToIntro(PlayerDataManager* playerData) {
  // The scene that is left goes first and at once: no routine or handler of it may run on, in what
  // is left of this frame, and find the profile gone.
  Stage::SceneRoot()->DestroyChildren();
  if (playerData) playerData->node->Destroy();
  if (BlockingOverlay::singletonOverlay) BlockingOverlay::singletonOverlay->node->Destroy();
  Stage::LoadScene("Intro");
}

void RestartFromIntro(PlayerDataManager& playerData) {
  GameStaticData::firstLaunch = true;
  ReturnToIntro(&playerData);
}

}  // namespace sb
