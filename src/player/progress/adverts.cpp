/*
 * Combines two records: the advert settings must be present and enabled before the ads handler is
 * asked for anything, and the player's own record supplies the switch passed to it.
 */
#include "base/json.h"
#include "base/log.h"
#include "meta/adverts/ads_handler.h"
#include "player/player_data_manager.h"

namespace sb {

void PlayerDataManager::UpdateAds() {
  if (!adSettings || !adSettings->adsEnabled) return Log::Info("Ads disabled");
  // Until the player's record has come, the default value of playerEnabled applies.
  adsHandler->SetupAds(adsPlayerData.value_or(AdsPlayerData{}).playerEnabled);
}

bool PlayerDataManager::CheckAds() const {
  return adSettings && adSettings->adsEnabled &&
         adsHandler->IsAdReady(adsPlayerData.value_or(AdsPlayerData{}).playerEnabled);
}

void PlayerDataManager::UpdateAdsPlayerData(std::function<void()> done) {
  if (!adsPlayerData) return Log::Warning("There is no advert record to upload");
  UpdateOnlineUserData({{"AdsData", ToJson(*adsPlayerData).dump()}}, std::move(done), {});
}

}  // namespace sb
