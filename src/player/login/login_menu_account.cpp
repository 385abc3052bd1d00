/*
 * Carries out the account steps behind the login menu: signing in, downloading an account,
 * granting the first warlord and asking for a new password. Steps on the back end go on in
 * callbacks, and a sign-in ends either in EnterAccount or in giveUp. hasDownloadUserData and
 * loggedOutOfDeviceAccount record what earlier attempts left behind, and StartNewWarlord reads
 * them to pick the way to a grant. A path that starts the spinner must also stop it, on success
 * and on failure.
 */
#include "cards/decks/owned_hero.h"
#include "cards/settings/game_static_data.h"
#include "collection/warlords/warlord_selector.h"
#include "device/device.h"
#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "menu/scene/blocking_overlay.h"
#include "player/login/login_menu_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

// After this StartNewWarlord sends a signed-in player to ResumeGrant instead of GrantOnline, so
// the next Play fetches the account before it grants again.
void ForgetDownload(PlayerProfile& profile) {
  profile.fullUserInfo.reset();
  profile.hasDownloadUserData = false;
}

}  // namespace

int LoginMenuManager::currentHeroIndex() const { return warlordSelector->currentHeroIndex; }

void LoginMenuManager::StartNewWarlord() {
  if (!playerData->IsLoggedIn()) {
    return loggedOutOfDeviceAccount ? ReturnToDeviceAccount() : GrantOffline();
  }
  playerData->hasDownloadUserData ? GrantOnline(ShownWarlord()) : ResumeGrant();
}

// Only the back end knows how far a failed grant came. It gives neither the cards nor a first
// warlord a second time, so the account is fetched again and what has been begun is finished.
void LoginMenuManager::ResumeGrant() {
  const auto grant = [this] {
    // A hero found in the fresh download wins over the one on screen: if the grant got as far as
    // the hero and the player has since turned to another figure, the begun one is finished.
    const auto& begun = playerData->currentHero();
    GrantOnline(begun ? begun->cardScript : ShownWarlord());
  };
  blockingOverlay->StartSpinning();
  DownloadAccount(grant, [this](auto kind, const auto& error, const auto& message) {
    ForgetDownload(*playerData);
    blockingOverlay->StopSpinning();
    DisplayError(kind, error, message);
  });
}

// The profile may be another account's by now, so this one is downloaded as at any sign-in.
void LoginMenuManager::ReturnToDeviceAccount() {
  // Takes any arguments, because it serves both as the three-argument failure callback of
  // DownloadAccount and as a plain call when the login itself fails.
  const auto goOnOffline = [this](const auto&...) {
    Log::Warning("The device's account is out of reach, so the warlord is granted offline");
    playerData->LogoutBackend();
    blockingOverlay->StopSpinning();
    GrantOffline();
  };
  const auto goOnOnline = [this] {
    // Cleared only after the last download has arrived. The spinner is still on here, and both
    // GrantOnline and EnterAccount stop it.
    loggedOutOfDeviceAccount = false;
    playerData->IsEmptyOnlineAccount() ? GrantOnline(ShownWarlord()) : EnterAccount();
  };
  blockingOverlay->StartSpinning();
  playerData->LoginToBackend("", "", Guarded(this, [=, this](bool ok, const BackendError&) {
                               ok ? DownloadAccount(goOnOnline, goOnOffline) : goOnOffline();
                             }));
}

void LoginMenuManager::GrantOffline() {
  playerData->GrantOfflineWarlord(ShownWarlord());
  Start(StartTutorial());
}

void LoginMenuManager::GrantOnline(const RawCardScript* warlord) {
  // Stays set on success until the scene changes, so a second Play cannot send a second grant.
  // After a failure, closing the message clears it.
  blockInputFlag = true;
  playerData->gameAnalytics->SendFirstWarlord(currentHeroIndex(), true);
  blockingOverlay->StartSpinning();
  const auto onGranted = [this](bool ok, const BackendError& error) {
    blockingOverlay->StopSpinning();
    if (!ok) {
      Log::Error("No first warlord for {}: {}", playerData->backendPlayerId, error.message);
      ForgetDownload(*playerData);
      return ShowMessage(error.message, [this] { blockInputFlag = false; });
    }
    playerData->SavePlayerData();
    Start(StartTutorial());
  };
  playerData->GrantWarlord(warlord, true, Guarded(this, onGranted));
}

void LoginMenuManager::SignIn() {
  const std::string name = inputFieldUsername->GetText();
  const std::string password = inputFieldPassword->GetText();
  if (PlayerDataManager::IsBlankCredential(name) ||
      PlayerDataManager::IsBlankCredential(password)) {
    return ShowMessage(Translate("MenuLogin/Login/TipMissingFields"));
  }

  // The earlier login is copied now, before anything changes it, so that giveUp can put it back
  // whichever step fails.
  const DownloadFailed giveUp =
      [this, earlierName = GameStaticData::loginName,
       earlierPassword = GameStaticData::loginPassword, wasGuest = playerData->isGuestAccount](
          LoginError kind, const BackendError& error, const std::string& message) {
        playerData->LogoutBackend();
        playerData->SetLoginData(earlierName, earlierPassword);
        playerData->isGuestAccount = wasGuest;
        playerData->SavePlayerData();
        loggedOutOfDeviceAccount = true;
        blockingOverlay->StopSpinning();
        DisplayError(kind, error, message);
      };
  blockingOverlay->StartSpinning();
  playerData->gameAnalytics->SendSignInAttempt(name);
  playerData->LoginToBackend(name, password,
                             Guarded(this, [=, this](bool ok, const BackendError& error) {
                               if (!ok) return giveUp(LoginError::BackendFailureOnLogin, error, "");
                               // The new login is stored only once the back end has accepted it.
                               // If the download then fails, giveUp undoes this and sets the flag
                               // again.
                               playerData->SetLoginData(name, password);
                               loggedOutOfDeviceAccount = false;
                               DownloadAccount([this] { EnterAccount(); }, giveUp);
                             }));
}

// Runs DownloadUserInfo, ProcessUserInfo and DownloadShop in that order, then one of the two
// callbacks. The lambdas are written last step first, since each is captured by the one that runs
// before it, and they hold copies because the answers may come after this method has returned.
void LoginMenuManager::DownloadAccount(std::function<void()> onDownloaded,
                                       DownloadFailed onFailure) {
  using enum LoginError;
  const auto afterShop = Guarded(this, [=](bool ok, const BackendError& error) {
    ok ? onDownloaded() : onFailure(BackendFailureOnDownloadShop, error, "");
  });
  const auto afterProcessing = Guarded(
      this,
      [=, this](bool ok, const BackendError& error, bool versionValid, const std::string& message) {
        // Tested before ok, so an account of the wrong version gets its own message whatever ok
        // says.
        if (!versionValid) return onFailure(InvalidAccountVersion, error, message);
        if (!ok) return onFailure(BackendFailureOnProcessUserInfo, error, message);
        playerData->DownloadShop(afterShop);
      });
  playerData->DownloadUserInfo(Guarded(this, [=, this](bool ok, const BackendError& error) {
    if (!ok) return onFailure(BackendFailureOnDownloadUserinfo, error, "");
    playerData->ProcessUserInfo(afterProcessing);
  }));
}

void LoginMenuManager::EnterAccount() {
  blockingOverlay->StopSpinning();
  playerData->SavePlayerData();
  // The account is signed in and downloaded by now, so the next Play on the warlord page goes
  // straight to GrantOnline.
  if (!playerData->currentHero()) return SwitchMenuVisibility(LoginMenuStatus::ChooseWarlord);
  Start(playerData->tutorialCompletedFlag ? OpenMainMenu() : StartTutorial());
}

void LoginMenuManager::RequestPasswordReset() {
  blockingOverlay->StartSpinning(true, true, false);
  playerData->ResetPassword(
      inputFieldUsername->GetText(), Guarded(this, [this](bool ok, const BackendError& error) {
        blockingOverlay->StopSpinning();
        if (!ok) return DisplayError(LoginError::BackendFailureOnPasswordReset, error);
        ShowMessage(Translate("MenuLogin/Login/EmailSent"));
      }));
}

void LoginMenuManager::SignInGameService(bool showErrors) {
  const auto onAnswer = [=, this](bool ok, const std::string& message) {
    playerData->UploadOnlineTipsStatus(false);
    if (ok && GameStaticData::playerNameOnline.empty()) {
      inputFieldUsername->SetText(Device::Current().gameService.UserName());
    }
    if (!ok && showErrors && !message.empty()) ShowMessage(message);
  };
  playerData->SignInGameService(Guarded(this, onAnswer), true);
}

}  // namespace sb
