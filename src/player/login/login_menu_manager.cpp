/*
 * Runs the pages of the login menu: it sets the scene up, shows one page at a time, answers the
 * buttons and the back key, and shows messages. currentStatus is the shared state, which
 * SwitchMenuVisibility alone changes and the click handlers read to decide what a press means.
 * GameStaticData::firstLaunch splits the flow: a first launch opens on the warlord page and can
 * move to the form and back, while later ones open on the form. The scene is left through a
 * routine that darkens it first, or by starting over from "Intro".
 */
#include "player/login/login_menu_manager.h"

#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "collection/warlords/warlord_selector.h"
#include "device/device.h"
#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "menu/match_context.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/settings/languages_popup.h"
#include "menu/widgets/widgets.h"
#include "player/player_data_manager.h"
#include "player/restart.h"

namespace sb {
namespace {

using enum LoginMenuStatus;

// Used for opening and for closing, so both take equally long.
constexpr float kPopupSeconds = 0.3f;

// A known back end code wins over the message. An unknown code or no error at all falls back to
// the message, and an empty message to a general text.
std::string GetErrorMsg(const BackendError& error, const std::string& message) {
  if (error && error.code != BackendErrorCode::Unknown) {
    return GameStaticData::GetLocalizedBackendError(error.code);
  }
  return message.empty() ? Translate("MenuLogin/Error/InitializeHero") : message;
}

// Names the step that failed, and DisplayError puts the cause behind it. InvalidAccountVersion and
// UpdateAvailable do not get this far, as DisplayError gives them whole messages of their own.
const char* HeadingTerm(LoginError kind) {
  switch (kind) {
    case LoginError::BackendFailure: return "";
    case LoginError::BackendFailureOnLogin: return "MenuLogin/Error/Login";
    case LoginError::BackendFailureOnPasswordReset: return "MenuLogin/Error/PasswordReset";
    case LoginError::BackendFailureOnDownloadUserinfo: return "MenuLogin/Error/DownloadPlayer";
    case LoginError::BackendFailureOnDownloadShop: return "MenuLogin/Error/DownloadStore";
    case LoginError::BackendFailureOnProcessUserInfo: return "MenuLogin/Error/ProcessPlayer";
    default: return "MenuLogin/Error/Unexpected";
  }
}

const char* SwitchTerm(bool on) {
  return on ? "MainMenu/Settings/ButtonLabel/Music_On" : "MainMenu/Settings/ButtonLabel/Music_Off";
}

}  // namespace

// The scene builder binds buttons by these names, so a handler that is renamed or left out here
// has to change there too.
Handlers LoginMenuManager::GetHandlers() {
  return {SB_HANDLER(ClickPlay),          SB_HANDLER(ClickLogin), SB_HANDLER(ClickResetPassword),
          SB_HANDLER(ClickSettings),      SB_HANDLER(ClickMusic), SB_HANDLER(ClickSoundFx),
          SB_HANDLER(ClickChangeLanguage)};
}

void LoginMenuManager::OnCreated() { MatchContext::currentScene = CurrentScene::Login; }

void LoginMenuManager::OnStarted() {
  playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  blockingOverlay = Stage::Find<BlockingOverlay>("BlockingOverlay");
  // Both are looked up by name and not created here, so the scene cannot run without whatever sets
  // them up earlier. Returning at once keeps the null references from being used below.
  if (!playerData || !blockingOverlay) {
    Log::Warning("The login menu has no profile, so the run starts over");
    return Stage::LoadScene("Intro");
  }

  if (GameStaticData::musicOn) bgAudioSource->Play(music, 1, true);
  // ShownWarlord looks up its answer in this list, so it must be filled before Play can be
  // pressed.
  startingHeroes = playerData->GetStarterHeroes();
  warlordSelector->UpdateWarlordDisplayed();
  shadeSupreme->SwitchBlack();
  shadeSupreme->SwitchShade(false, true, 1);
  shade->SwitchShade(false, false);
  // A norm of 0 puts the group at -4.6 and a norm of 1 at -5.9, so the button moves down as the
  // value grows.
  loginButtonGroup->SetLocalPosition(
      {loginButtonGroup->LocalPosition().x, -1.3f * GameStaticData::aspectAdjustNorm - 4.6f});
  UpdateSoundLabels();

  if (!GameStaticData::firstLaunch) {
    loginButton->buttonText->SetTerm("MenuLogin/Login/LoadDeviceAccountLabel");
    return SwitchMenuVisibility(Login);
  }
  loginButton->buttonText->SetTerm("MenuLogin/Login/LoginLabel");
  SwitchMenuVisibility(ChooseWarlord);
  // std::exchange sets the flag and returns its old value, so the service is activated once per
  // run even if this scene is opened again.
  if (!std::exchange(MatchContext::gameServiceInitialized, true)) playerData->ActivateGameService();
  SignInGameService(false);
}

void LoginMenuManager::OnFrame() {
  // The overlay is null when OnStarted has given up, and frames may still come before the next
  // scene. While it spins a call is under way, and going back would change the page beneath it.
  if (Input::BackPressed() && blockingOverlay && !blockingOverlay->isSpinning) GoBack();
}

// Closes the topmost thing first: the language popup, then a message, then the page. Where no
// earlier page is left, which includes the sign-in form after the first launch, it quits the game.
void LoginMenuManager::GoBack() {
  if (langPopup) return langPopup->ClickClosePopup();
  if (messagePopup->IsActive()) return messagePopup->OnCancelClick();
  if (currentStatus == Settings) return SwitchMenuVisibility(ChooseWarlord);
  if (currentStatus == ResetPassword) return SwitchMenuVisibility(Login);
  if (currentStatus == Login && GameStaticData::firstLaunch) return ClickLogin();
  SupportMethods::QuitApplication();
}

// Sets every part from the page alone, without regard to the page before, so any order of calls
// gives the same result. For ResetPassword the form stays, the password field gives way to the
// instructions and Play reads as the reset button.
void LoginMenuManager::SwitchMenuVisibility(LoginMenuStatus page) {
  currentStatus = page;
  const bool isForm = page == Login || page == ResetPassword;
  loginGroup->SetActive(isForm);
  inputFieldPassword->SetActive(page == Login);
  passResetInstText->SetActive(page == ResetPassword);
  warlordSelector->SetActive(page == ChooseWarlord);
  settingsButton->SetActive(!isForm);
  settingsGroup->SetActive(page == Settings);
  playButton->SetActive(page != Settings);
  loginButton->SetSwitchedState(isForm && GameStaticData::firstLaunch);
  resetPasswordButton->SetSwitchedState(page == ResetPassword);

  // Settings has no caption of its own, because Play is hidden there and leaving the page sets the
  // caption again.
  if (page == ChooseWarlord) playButtonText->SetTerm("MenuLogin/Login/PlayButton");
  if (page == Login) playButtonText->SetTerm("MenuLogin/Login/SignInButton");
  if (page == ResetPassword) playButtonText->SetTerm("MenuLogin/Login/ResetButton");
}

void LoginMenuManager::ClickPlay() {
  if (blockInputFlag) return;
  if (currentStatus == ChooseWarlord) return StartNewWarlord();
  if (currentStatus == Login) return SignIn();
  if (currentStatus == ResetPassword) RequestPasswordReset();
}

// On a first launch this toggles between warlord and form, and from Settings or ResetPassword it
// leads to the warlord page. Later it drops the stored login and starts the game over.
void LoginMenuManager::ClickLogin() {
  if (GameStaticData::firstLaunch) {
    return SwitchMenuVisibility(currentStatus == ChooseWarlord ? Login : ChooseWarlord);
  }
  playerData->SetLoginData("", "");
  RestartFromIntro(*playerData);
}

void LoginMenuManager::ClickResetPassword() {
  SwitchMenuVisibility(currentStatus == Login ? ResetPassword : Login);
}

void LoginMenuManager::ClickSettings() {
  SwitchMenuVisibility(currentStatus == ChooseWarlord ? Settings : ChooseWarlord);
}

void LoginMenuManager::ClickMusic() {
  GameStaticData::musicOn = !GameStaticData::musicOn;
  GameStaticData::musicOn ? bgAudioSource->Play(music, 1, true) : bgAudioSource->StopPlaying();
  UpdateSoundLabels();
}

void LoginMenuManager::ClickSoundFx() {
  GameStaticData::soundFxOn = !GameStaticData::soundFxOn;
  UpdateSoundLabels();
}

void LoginMenuManager::UpdateSoundLabels() {
  musicButton->buttonText->SetTerm(SwitchTerm(GameStaticData::musicOn));
  soundFxButton->buttonText->SetTerm(SwitchTerm(GameStaticData::soundFxOn));
}

void LoginMenuManager::ClickChangeLanguage() {
  if (langPopup) return;
  langPopup = BuildLanguagesPopup(Stage::SceneRoot());
  // The warlord page is refreshed through the popup's action, because a new language affects the
  // warlord shown on it.
  langPopup->SetupAction(Guarded(warlordSelector, &WarlordSelector::UpdateWarlordDisplayed));
}

// The popup closes on either answer, and onClosed runs when closing begins, not when it ends. It
// may be left out, and calling an empty std::function would throw, hence the test.
void LoginMenuManager::ShowMessage(std::string message, std::function<void()> onClosed) {
  Start(messagePopup->OpenPopup(kPopupSeconds));
  messagePopup->ShowMessage(std::move(message), [=, this](bool) {
    Start(messagePopup->ClosePopup(kPopupSeconds));
    if (onClosed) onClosed();
  });
}

void LoginMenuManager::DisplayError(LoginError kind, const BackendError& error,
                                    const std::string& message) {
  if (kind == LoginError::InvalidAccountVersion) {
    return ShowMessage(Translate("MainMenu/General/NewerAccountVersion"));
  }
  if (kind != LoginError::UpdateAvailable) {
    return ShowMessage(Translate(HeadingTerm(kind)) + GetErrorMsg(error, message));
  }
  ShowMessage(Translate("MainMenu/General/UpdateAvailable"));
  // ShowMessage has just stored its closing callback in result, so this must come after it. The
  // wrapper closes the popup on a refusal only; on consent it opens the store page and the message
  // stays.
  messagePopup->result = [this, close = messagePopup->result](bool ok) {
    if (!ok) return close(false);
    Device::Current().desktop.OpenUrl(playerData->storeUrl());
  };
}

// Input is blocked before the wait, so nothing can start a second change of scene. The music fades
// over the same time as the picture, and playMode is set before "Battle" loads.
Routine LoginMenuManager::StartTutorial() {
  blockInputFlag = true;
  shade->SwitchBlackAnim();
  PlayInterfaceSound(ButtonSounds::selectButton, buttonAudioSource);
  bgAudioSource->FadeOut(shade->defaultTimeToSwitch);
  co_await Seconds(shade->defaultTimeToSwitch);
  MatchContext::playMode = PlayModes::Tutorial;
  Stage::LoadScene("Battle");
}

Routine LoginMenuManager::OpenMainMenu() {
  blockInputFlag = true;
  shade->SwitchBlackAnim();
  co_await Seconds(shade->defaultTimeToSwitch);
  Stage::LoadScene("GameMenu");
}

}  // namespace sb
