/*
 * Handles what a player does to the account itself, such as naming it, giving a guest's account a
 * user name and password, collecting the registration grant or asking for a recovery mail. Changes
 * on the device wait for the back end's answer, and a failed request is reported through the
 * caller's callback. Joining the mailing list is a side task whose result is only logged.
 */
#include <openssl/evp.h>

#include <cstdlib>

#include "base/log.h"
#include "cards/settings/game_static_data.h"
#include "engine/localization.h"
#include "net/web_request.h"
#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/mailing_list.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

// Where the mailing list is, and its credential, are settings of the machine and not content.
constexpr char kMailingListUrlVariable[] = "SIXBANNERS_MAILING_LIST_URL";
constexpr char kMailingListKeyVariable[] = "SIXBANNERS_MAILING_LIST_KEY";

}  // namespace

// The local name changes only after the back end has accepted it, so a refused name leaves the old
// one in use.
void PlayerDataManager::SetBackendDisplayName(const std::string& name, Completion done) {
  const auto adopt = [=, this](NoResult) {
    GameStaticData::playerNameOnline = name;
    SetPlayerName(name);
    SavePlayerData();
    done(true, {});
  };
  SendPlayerEntry(this, request::SetDisplayName{name}, adopt, Fails(done));
}

void PlayerDataManager::RegisterToBackend(const std::string& username, const std::string& password,
                                          const std::string& email, Completion done) {
  if (!isGuestAccount) Log::Error("Registering an account that is not a guest's");
  const auto adopt = [=, this](NoResult) {
    SetLoginData(username, password);
    isGuestAccount = false;
    // Runs on its own: done does not wait for it, and its failure does not undo the registration.
    Start(SendAccountConfirmationEmail(email));
    SavePlayerData();
    done(true, {});
  };
  const request::AddUsernamePassword request{
      .username = username, .email = email, .password = password};
  SendPlayerEntry(this, request, adopt, Fails(done));
}

// The address is taken by value because the coroutine can outlive the call that starts it; a
// reference could dangle after the co_await.
Routine PlayerDataManager::SendAccountConfirmationEmail(std::string email) {
  const char* service = std::getenv(kMailingListUrlVariable);
  const char* credential = std::getenv(kMailingListKeyVariable);
  // Without both variables and a list id there is nowhere to subscribe, so nothing is sent.
  if (!service || !credential || mailingListId.empty()) co_return;

  const MailingListData body(email, playerName(), Localization::CurrentLanguage().code);
  const WebRequest subscription(fmt::format("{}/3.0/lists/{}/members", service, mailingListId),
                                {{"Content-Type", "application/json"},
                                 {"Authorization", fmt::format("Basic {}", credential)}},
                                JsonText(ToJson(body)));
  // The request lives in the coroutine's frame, so the captured reference stays valid while this
  // waits.
  co_await Until([&subscription] { return subscription.IsDone(); });
  if (subscription.Error().empty()) {
    Log::Info("Subscribed to the mailing list");
  } else {
    Log::Warning("SendAccountConfirmationEmail failed {}", subscription.Error());
  }
}

void PlayerDataManager::OnPlayerRegistered(RegistrationGrant done) {
  if (!IsLoggedIn()) {
    Log::Error("The registration grant needs a signed-in player");
    return done(false, {}, 0);
  }
  const auto apply = [this, done](const OnlineRegistrationData& grant) {
    // A grant may come without a booster; NumberGranted is passed on either way.
    if (grant.BoosterData) GrantBooster(*grant.BoosterData);
    done(true, {}, grant.NumberGranted);
  };
  // An answer without a grant granted nothing, which is no failure; the function's own error is.
  const auto nothingGranted = [done](const ServerFunctionResult& answer) {
    if (answer.error) return done(false, FunctionFailure(answer), 0);
    Log::Warning("The registration granted nothing");
    done(true, {}, 0);
  };
  CallForResult<OnlineRegistrationData>(
      this, FunctionCall("OnPlayerRegistered", Json()), apply, nothingGranted,
      [done](const BackendError& error) { done(false, error, 0); });
}

void PlayerDataManager::ResetPassword(const std::string& email, Completion done) {
  gameAnalytics->SendClickResetPassword();
  SendPlayerEntry(
      this, request::SendRecoveryEmail{email}, [done](NoResult) { done(true, {}); }, Fails(done));
}

void PlayerDataManager::DeleteAccount(std::function<void(bool ok)> done) {
  SendRequest(
      this, request::UnlinkDeviceId{}, [done](NoResult) { done(true); },
      [done](const BackendError&) { done(false); });
}

// Two upper-case digits for each byte, so 10 becomes 0A and a digest is 32 characters long. An
// empty text gives an empty result instead of a digest.
std::string PlayerDataManager::GetMD5Hash(std::string_view text) {
  if (text.empty()) return "";
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace sb
