// The game's side of the rewarded-advert service. An availability is AdsPlayerData::playerEnabled.
#pragma once

#include <functional>
#include <string>

namespace sb {

enum class AdvertResult;

class AdsHandler {
 public:
  std::string gameId;
  bool enableTestMode = false;

  void SetupAds(int adsAvailability);
  bool IsAdReady(int adsAvailability) const;
  // The action runs exactly once, and gets true only for an advert that was watched to its end.
  void ShowRewardedAd(std::function<void(bool finished)> completedAd);

 private:
  static bool AdsEnabledByPlayer(int adsAvailability);
  static bool AdsReady();
  static bool HandleShowResult(AdvertResult result);
  void InitializeAds() const;
};

}  // namespace sb
