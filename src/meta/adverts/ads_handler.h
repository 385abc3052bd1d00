// The game's side of the rewarded-advert service. An availability is AdsPlayerData::playerEnabled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace sb {

enum class AdvertResult;

class AdsHandler {
 public:
  explicit AdsHandler(std::string gameId = {}) : gameId(std::move(gameId)) {}

  std::string gameId;
  bool enableTestMode = false;

  void SetupAds(int adsAvailability);
  bool IsAdReady(int adsAvailability) const;
  // The action runs once an advert, and gets true only for one that was watched to its end.
  // Without an action the previous one is told.
  void ShowRewardedAd(std::function<void(bool finished)> completedAd);

 private:
  static bool AdsEnabledByPlayer(int adsAvailability);
  static bool AdsReady();
  static bool HandleShowResult(AdvertResult result);
  void InitializeAds() const;

  std::shared_ptr<std::function<void(bool finished)>> completedAdAction =
      std::make_shared<std::function<void(bool)>>();
};

}  // namespace sb
