/*
 * Signs the player in with the device id, an email address or a user name, and records whose
 * profile the device then holds. LoginToBackend picks the request, SignIn sends it, and
 * FinishLogin notes the new player id before the caller hears of success. When the stored profile
 * belongs to another account, supersededPlayerId keeps that owner's id, and ProcessUserInfo later
 * reads it to replace the profile instead of merging into it.
 */
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/dotted_version.h"

namespace sb {
namespace {

constexpr char kPublishedVersionKey[] = "AndroidVersion";

template <class Request>
void SignIn(PlayerDataManager& playerData, Request request, Completion done) {
  constexpr bool guest = std::same_as<Request, request::LoginWithDeviceId>;
  request.info = PlayerDataManager::GetEmptyCombinedInfoRequestParams();
  const auto signedIn = [&playerData, done](const LoginResult& login) {
    playerData.FinishLogin(login.playerId, guest);
    done(true, {});
  };
  // A wrong name or password is the player's, and ends an earlier sign-in so that none survives
  // it; the device's own id is not the player's, and a failure with it leaves things as they were.
  if constexpr (guest) {
    SendRequest(&playerData, request, signedIn, Fails(done));
  } else {
    const auto refused = [&playerData, done](const BackendError& error) {
      playerData.LogoutBackend();
      done(false, error);
    };
    SendPlayerEntry(&playerData, request, signedIn, refused);
  }
}

}  // namespace

// A single space counts as blank too, but two spaces do not.
bool PlayerDataManager::IsBlankCredential(std::string_view text) {
  return text.empty() || text == " ";
}

void PlayerDataManager::LoginToBackend(const std::string& name, const std::string& password,
                                       Completion done) {
  if (IsBlankCredential(name) || IsBlankCredential(password)) {
    const std::string& deviceId = Device::Current().Id();
    SignIn(*this, request::LoginWithDeviceId{.deviceId = deviceId, .createAccount = true}, done);
  } else if (name.find('@') != std::string::npos) {
    // An @ anywhere means an email address, so a user name that holds one is sent as an address.
    SignIn(*this, request::LoginWithEmail{.email = name, .password = password}, done);
  } else {
    SignIn(*this, request::LoginWithUsername{.username = name, .password = password}, done);
  }
}

void PlayerDataManager::LoginToBackendTesting(const std::string& deviceId, bool isAndroid,
                                              Completion done) {
  const DevicePlatform platform = isAndroid ? DevicePlatform::Android : DevicePlatform::Ios;
  SignIn(*this, request::LoginWithDeviceId{.deviceId = deviceId, .platform = platform}, done);
}

void PlayerDataManager::FinishLogin(const std::string& playerId, bool guest) {
  // Read before backendPlayerId changes, or the old owner would be lost. With A's profile on the
  // device, signing in as B stores A, going on to C still stores A, and returning to A clears it.
  const std::string owner = ProfileOwnerId();
  supersededPlayerId = owner == playerId ? "" : owner;
  backendPlayerId = playerId;
  loginTime = Clock::LocalNow();
  isGuestAccount = guest;
  // Once set, this survives a later guest sign-in.
  accountNameChosen |= !guest;
  SavePlayerData();
  gameAnalytics->SetupDeviceAnalytics(playerId);
}

const std::string& PlayerDataManager::ProfileOwnerId() const {
  return supersededPlayerId.empty() ? backendPlayerId : supersededPlayerId;
}

void PlayerDataManager::CheckNewVersion(VersionCheck done) {
  SendRequest(
      this, request::GetTitleData{.keys = {kPublishedVersionKey}},
      [done](TextMap titleData) {
        // The subscript adds an empty text for a missing key, which is why the map is taken by
        // value.
        const std::string& published = titleData[kPublishedVersionKey];
        const bool newer = IsNewerVersion(published, gameVersion());
        done(newer, newer ? published : gameVersion(), BackendErrorCode::Success);
      },
      [done](const BackendError& error) { done(false, "", error.code); });
}

void PlayerDataManager::UnlinkDeviceID() {
  SendRequest(this, request::UnlinkDeviceId{.deviceId = Device::Current().Id()});
}

}  // namespace sb
