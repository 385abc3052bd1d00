// Naming and registering the account, the game service, and the settings that leave the menu.
#include <algorithm>

#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/settings/languages_popup.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/shop/shop_database.h"
#include "online/friends/friends_popup.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

const char* NameErrorTerm(BackendErrorCode code) {
  switch (code) {
    case BackendErrorCode::InvalidParams: return "MainMenu/Register/NameError/InvalidParams";
    case BackendErrorCode::UsernameNotAvailable:
      return "MainMenu/Register/NameError/UsernameNotAvailable";
    default: return "MainMenu/Register/NameError/ProfaneDisplayName";
  }
}

}  // namespace

void GameMenuManager::CloseAccountPopups() {
  if (IsShown(achievementsPopup)) Start(ClosePopup(achievementsPopup, 0));
  if (IsShown(friendsPopup)) Start(ClosePopup(friendsPopup, 0));
}

// Registering needs an online name. Without one this opens the name popup instead and sets
// waitingToRegisterFlag, by which ClickCloseNamePopup finds its way back here once a name is set.
void GameMenuManager::ShowRegistrationPopup(bool skipWait) {
  if (GameStaticData::playerNameOnline.empty()) {
    ShowNamePopup();
    waitingToRegisterFlag = true;
    return;
  }
  CloseSettingsPopup(skipWait);
  CloseAccountPopups();
  if (std::ranges::count(playerData->activePromotions, "Referral") > 0) {
    registerPopupPromoText->SetTerm("MainMenu/General/RegistrationCampaign");
  }
  Start(skipWait ? OpenPopup(registerPopup) : OpenDelayedPopup(registerPopup));
  SetRegisterInputFieldsActive(true);
}

void GameMenuManager::ClickRegister() {
  const std::string name = GameStaticData::playerNameOnline;
  const std::string& email = inputFieldEmail->GetText();
  // Sent before the answer is known, so that failed attempts are counted too. The counter is
  // passed first and raised afterwards.
  playerData->gameAnalytics->SendRegistrationAttempt(registrationAttemptsCounter++, name, email);

  const auto onAnswer = [this](bool ok, const BackendError& error) {
    // Comes before the outcome is looked at, so that a failure does not leave the overlay
    // spinning.
    blockingOverlay()->StopSpinning();
    if (ok) return CompletePlayerRegistration();
    // On a failure the popup stays open with what was typed. Its fields are off while the message
    // is up, and the message's callback switches them on again for another try.
    SetRegisterInputFieldsActive(false);
    ShowMessage(GameStaticData::GetLocalizedBackendError(error.code),
                [this] { SetRegisterInputFieldsActive(true); });
  };
  blockingOverlay()->StartSpinning();
  playerData->RegisterToBackend(name, inputFieldPassword->GetText(), email,
                                Guarded(this, onAnswer));
}

void GameMenuManager::CompletePlayerRegistration() {
  // The password is wiped from its field as soon as it has served; the email is left as it was.
  inputFieldPassword->SetText("");
  ClickCloseRegisterPopup();
  UpdatePlayerDisplay();
  ConnectToRelay();
  playerData->shopDatabase->OnPlayerRegister();
}

void GameMenuManager::ClickCloseRegisterPopup() {
  Start(ClosePopup(registerPopup));
  SetRegisterInputFieldsActive(false);
}

void GameMenuManager::SetRegisterInputFieldsActive(bool active) {
  inputFieldPassword->SetActive(active);
  inputFieldEmail->SetActive(active);
}

// Clears the way before it opens: the settings, the account popups, the register popup and an open
// message are all closed first. The message is closed as a press on its OK would do it.
void GameMenuManager::ShowNamePopup() {
  CloseSettingsPopup(true);
  CloseAccountPopups();
  if (IsShown(registerPopup)) ClickCloseRegisterPopup();
  if (messagePopup->isOpen()) messagePopup->OnOkClick();
  // Puts the plain request back, since a refused name in ClickChooseName replaces this text with
  // the reason.
  chooseNameInstructionsText->SetTerm("MainMenu/Register/PleaseChooseName");
  Start(OpenDelayedPopup(chooseNamePopup));
  SetNameInputFieldsActive(true);
}

// A good name updates the display and closes the popup, which may lead on to registration. A
// refused one keeps the popup open and shows the reason in place of the instructions. A failure
// that carries no error only stops the spinner.
void GameMenuManager::ClickChooseName() {
  const auto onAnswer = [this](bool ok, const BackendError& error) {
    blockingOverlay()->StopSpinning();
    if (ok) {
      UpdatePlayerDisplay();
      ClickCloseNamePopup();
    } else if (error) {
      chooseNameInstructionsText->SetTerm(NameErrorTerm(error.code));
    }
  };
  blockingOverlay()->StartSpinning();
  playerData->SetBackendDisplayName(inputFieldUsername->GetText(), Guarded(this, onAnswer));
}

void GameMenuManager::ClickCloseNamePopup() {
  Start(ClosePopup(chooseNamePopup));
  SetNameInputFieldsActive(false);
  // The exchange clears the flag whatever comes next. Closing the popup without having set a name
  // therefore drops the pending registration, and it does not turn up again the next time the
  // popup is closed.
  if (std::exchange(waitingToRegisterFlag, false) && !GameStaticData::playerNameOnline.empty())
    ShowRegistrationPopup(false);
}

void GameMenuManager::SetNameInputFieldsActive(bool active) {
  inputFieldUsername->SetActive(active);
}

// A failure is shown only if showErrors is set and there is a message. After a success the
// service's user name is put in the name field as a suggestion, but only for a player without an
// online name who has typed nothing there yet.
void GameMenuManager::SignInGameService(bool showErrors) {
  const auto onAnswer = [this, showErrors](bool ok, const std::string& message) {
    playerData->UploadOnlineTipsStatus(false);
    if (!ok) {
      if (showErrors && !message.empty()) ShowMessage(message);
    } else if (GameStaticData::playerNameOnline.empty() && inputFieldUsername->GetText().empty()) {
      inputFieldUsername->SetText(Device::Current().gameService.UserName());
    }
  };
  playerData->SignInGameService(Guarded(this, onAnswer), false);
}

// One button for both directions: it signs in at once if the service is not authenticated, and
// otherwise asks before signing out.
void GameMenuManager::StartGameServiceSignIn() {
  CloseSettingsPopup(true);
  if (!Device::Current().gameService.IsAuthenticated()) return SignInGameService(true);
  Start(OpenPopup(confirmationPopup));
  confirmationPopup->ShowMessage(Translate("MainMenu/GameService/ConfirmSignOut"), [this](bool ok) {
    // The confirmation closes on either answer; only OK goes on to sign out.
    Start(ClosePopup(confirmationPopup, kMessageSeconds));
    if (ok) SignOutGameService();
  });
}

void GameMenuManager::SignOutGameService() {
  CloseSettingsPopup(true);
  playerData->SignOutGameService();
  playerData->signedOutOfGameServiceFlag = true;
  playerData->UploadOnlineTipsStatus(false);
  ShowMessage(Translate("MainMenu/GameService/SignedOut"));
}

void GameMenuManager::ClickGameServiceAchievements() {
  Device::Current().gameService.ShowAchievements(Translate("MainMenu/Buttons/Achievements"));
}

void GameMenuManager::SwitchAccount() {
  // From here on the profile is being emptied, and nothing of the menu may work with it.
  leavingScene = animFlag = true;
  // Must come before the routine below is started, or it would stop that one as well.
  StopAllRoutines();
  CloseSettingsPopup(false);
  isFirstMenuLoad = true;
  Start(ForgetAccountAndLeave());
}

Routine GameMenuManager::ForgetAccountAndLeave() {
  playerData->SignOutGameService();
  // Awaited, so that the scene is not left until the profile has been cleared.
  co_await playerData->ClearLocalPlayerData(true);
  co_await Seconds(0.3f);
  LeaveForIntro();
}

void GameMenuManager::ReplayTutorial() {
  CloseSettingsPopup(false);
  // The mode is set and the tutorial reset before the battle's routine starts.
  playMode = PlayModes::Tutorial;
  playerData->ResetTutorial();
  Start(StartBattle());
}

void GameMenuManager::ChangeLanguage() {
  CloseSettingsPopup(true);
  // Built anew on each call. GoBack takes a set langPopup to mean that this popup is open.
  langPopup = BuildLanguagesPopup(Stage::SceneRoot());
  langPopup->SetupAction([this] { ShowWarlordPlate(); });
}

}  // namespace sb
