/*
 * Passes changed values on to the upload gate, which sends them in turn. The other overload and
 * the helpers for single keys end in the UpdateOnlineUserData that takes a callback, the one place
 * here that checks for a sign-in.
 */
#include "base/log.h"
#include "player/account/upload_gate.h"
#include "player/player_data_manager.h"

namespace sb {

BackendError PlayerDataManager::GetConnectionError() {
  return {BackendErrorCode::ServiceUnavailable, "Not signed in"};
}

void PlayerDataManager::UpdateOnlineUserData(TextMap values,
                                             std::vector<std::string> keysToRemove) {
  UpdateOnlineUserData(std::move(values), nullptr, std::move(keysToRemove));
}

void PlayerDataManager::UpdateOnlineUserData(TextMap values, std::function<void()> done,
                                             std::vector<std::string> keysToRemove) {
  // Values changed while signed out are only named in the log, by key, and not queued for a later
  // sign-in.
  if (!IsLoggedIn()) {
    std::string keys;
    for (const auto& [key, value] : values) keys += " " + key;
    return Log::Warning("Not signed in, so these are not uploaded:{}", keys);
  }
  uploadGate->Add({std::move(values), std::move(keysToRemove), std::move(done)});
}

void PlayerDataManager::UpdateOnlineTip(const std::string& key, bool value) {
  // StoredValues::Flag reads this back in any letter case.
  UpdateOnlineString(key, value ? "True" : "False");
}

void PlayerDataManager::UpdateOnlineCounter(const std::string& key, int value) {
  UpdateOnlineString(key, std::to_string(value));
}

void PlayerDataManager::UpdateOnlineString(const std::string& key, std::string value) {
  UpdateOnlineUserData(TextMap{{key, std::move(value)}});
}

}  // namespace sb
