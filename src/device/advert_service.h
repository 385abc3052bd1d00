// A rewarded-video advert service. Nothing is fetched: while an advert IsShowing, the game itself
// puts a picture of its own on the screen and reports how that ended.
#pragma once

#include <functional>
#include <string_view>

namespace sb {

enum class AdvertResult { Failed, Skipped, Finished };

class AdvertService {
 public:
  static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

  bool IsSupported() const { return true; }
  bool IsInitialized() const { return initialized; }
  void Initialize(std::string_view gameId, bool /*testMode*/) { initialized = !gameId.empty(); }
  bool IsReady(std::string_view placement = kRewardedPlacement) const;

  // The callback runs exactly once: at once with Failed when the placement is not ready.
  void Show(std::string_view placement, std::function<void(AdvertResult)> callback);
  bool IsShowing() const { return static_cast<bool>(onResult); }
  // Does nothing unless an advert is showing.
  void End(AdvertResult result);

 private:
  bool initialized = false;
  std::function<void(AdvertResult)> onResult;
};

}  // namespace sb
