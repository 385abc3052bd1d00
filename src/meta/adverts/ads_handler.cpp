/*
 * Decides whether adverts may run under the player's setting, starts the device's advert service
 * and passes a rewarded advert's outcome on to the caller. SetupAds has to come first, since an
 * advert counts as ready only when the service reports so and the setting still allows it. The
 * pending action lives in a shared slot that the service's callback watches without owning.
 */
#include "meta/adverts/ads_handler.h"

#include "base/log.h"
#include "device/device.h"
#include "protocol/records/account_data.h"

namespace sb {

void AdsHandler::SetupAds(int adsAvailability) {
  // With kOnLocalNetwork and no local network nothing is started, so a later call is needed once
  // the network is there.
  if (!Device::Current().adverts.IsInitialized() && AdsEnabledByPlayer(adsAvailability))
    InitializeAds();
}

bool AdsHandler::IsAdReady(int adsAvailability) const {
  return AdsReady() && AdsEnabledByPlayer(adsAvailability);
}

void AdsHandler::ShowRewardedAd(std::function<void(bool)> completedAd) {
  if (completedAd) {
    *completedAdAction = std::move(completedAd);
  } else {
    Log::Error("An advert was asked for without an action; the previous one hears its result");
  }
  // The action is the one of the moment the result comes, and none once the handler has gone.
  const auto action = std::weak_ptr(completedAdAction);
  Device::Current().adverts.Show(AdvertService::kRewardedPlacement, [action](AdvertResult result) {
    // Runs before the slot is checked, so a failure is logged even when the handler is gone.
    const bool finished = HandleShowResult(result);
    if (const auto completed = action.lock(); completed && *completed) (*completed)(finished);
  });
}

bool AdsHandler::AdsEnabledByPlayer(int adsAvailability) {
  switch (adsAvailability) {
    case AdsPlayerData::kAlways: return true;
    case AdsPlayerData::kNever: return false;
    case AdsPlayerData::kOnLocalNetwork:
      return Device::Current().desktop.Reachability() == NetworkReachability::LocalAreaNetwork;
    // An unknown setting is logged and counts as consent.
    default: Log::Error("Unknown advert availability {}", adsAvailability); return true;
  }
}

bool AdsHandler::AdsReady() { return Device::Current().adverts.IsReady(); }

bool AdsHandler::HandleShowResult(AdvertResult result) {
  if (result == AdvertResult::Failed) Log::Error("The advert could not be shown");
  return result == AdvertResult::Finished;
}

void AdsHandler::InitializeAds() const {
  AdvertService& service = Device::Current().adverts;
  if (service.IsSupported() && !gameId.empty()) service.Initialize(gameId, enableTestMode);
}

}  // namespace sb
