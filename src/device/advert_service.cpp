/*
 * Tracks one advert at a time: a stored callback means that it is showing.
 */
#include "device/advert_service.h"

#include <utility>

namespace sb {

bool AdvertService::IsReady(std::string_view placement) const {
  return initialized && !IsShowing() && placement == kRewardedPlacement;
}

void AdvertService::Show(std::string_view placement, std::function<void(AdvertResult)> callback) {
  if (!IsReady(placement)) return callback(AdvertResult::Failed);
  onResult = std::move(callback);
}

void AdvertService::End(AdvertResult result) {
  // Emptied before the call, so the callback may itself Show another advert.
  if (const auto callback = std::exchange(onResult, nullptr)) callback(result);
}

}  // namespace sb
