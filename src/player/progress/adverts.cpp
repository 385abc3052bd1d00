#include "base/json.h"
#include "base/log.h"
#include "meta/adverts/ads_handler.h"
#include "player/player_data_manager.h"

namespace sb {

void PlayerDataManager::UpdateAds() {
  if (!adSettings || !adSettings->adsEnabled) return Log::Info("Ads disabled");
  adsHandler->SetupAds(adsPlayerData.playerEnabled);
}

bool PlayerDataManager::CheckAds() const {
  return adSettings && adSettings->adsEnabled && adsHandler->IsAdReady(adsPlayerData.playerEnabled);
}

void PlayerDataManager::UpdateAdsPlayerData(std::function<void()> done) {
  UpdateOnlineUserData({{"AdsData", ToJson(adsPlayerData).dump()}}, std::move(done), {});
}

}  // namespace sb
