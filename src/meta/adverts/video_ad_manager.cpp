/*
 * Shows one advert as soon as the scene starts, then returns to the main menu whatever the result.
 * Without a player profile it returns at once.
 */
#include "meta/adverts/video_ad_manager.h"

#include "device/device.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "meta/adverts/ads_handler.h"
#include "meta/adverts/house_advert.h"
#include "player/player_data_manager.h"

namespace sb {

void VideoAdManager::OnStarted() {
  playerData = Stage::Find<PlayerDataManager>(PlayerDataManager::kNodeName);
  if (!playerData) {
    Log::Warning("There is no profile to show an advert to");
    return Stage::LoadScene("GameMenu");
  }
  Start(ShowAd());
}

Routine VideoAdManager::ShowAd() {
  co_await NextFrame();
  playerData->adsHandler->ShowRewardedAd(Guarded(this, &VideoAdManager::FinishedWatchingAd));
  if (Device::Current().adverts.IsShowing()) houseAdvert->Play();
}

void VideoAdManager::FinishedWatchingAd(bool grantReward) {
  // The static flag carries the reward across the scene change, and is left untouched when none
  // was earned.
  if (grantReward) MatchContext::grantAdReward = true;
  Stage::LoadScene("GameMenu");
}

}  // namespace sb
