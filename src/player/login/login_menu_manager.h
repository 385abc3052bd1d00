// The controller of "LoginMenu": a new player chooses the first warlord here, and any player signs
// in to an account or asks for a new password.
#pragma once

#include <vector>

#include "engine/asset_id.h"
#include "engine/scene/node.h"
#include "protocol/backend_error.h"

namespace sb {

class AudioSource;
class BlockingOverlay;
class ClickButtonNavigation;
class ClickButtonSwitchable;
class LanguagesPopup;
class MessagePopup;
class PlayerDataManager;
class RawCardScript;
class Shade;
class Text;
class TextField;
class WarlordSelector;

// The page on show. Login and ResetPassword are two faces of the same form, while the other two
// have groups of their own.
enum class LoginMenuStatus { ChooseWarlord = 0, Login = 1, ResetPassword = 2, Settings = 3 };

// Tells DisplayError which step failed, and so which heading or message to show. A new value
// without a case in HeadingTerm gets the general heading for unexpected errors.
enum class LoginError {
  Undefined = 0,
  UpdateAvailable = 1,
  InvalidAccountVersion = 2,
  BackendFailure = 3,
  BackendFailureOnLogin = 4,
  BackendFailureOnPasswordReset = 5,
  BackendFailureOnDownloadUserinfo = 6,
  BackendFailureOnDownloadShop = 7,
  BackendFailureOnProcessUserInfo = 8,
};

// BuildLoginMenuScene fills the pointers to the scene's parts before OnStarted uses them, and the
// private references are looked up there by name.
class LoginMenuManager : public Component {
 public:
  Node* loginGroup = nullptr;
  WarlordSelector* warlordSelector = nullptr;
  Node* settingsButton = nullptr;
  Node* settingsGroup = nullptr;
  ClickButtonSwitchable* loginButton = nullptr;
  ClickButtonSwitchable* resetPasswordButton = nullptr;
  Node* loginButtonGroup = nullptr;
  TextField* inputFieldUsername = nullptr;
  TextField* inputFieldPassword = nullptr;
  Text* passResetInstText = nullptr;
  MessagePopup* messagePopup = nullptr;
  // Means different things by page: it starts with the shown warlord, signs in or asks for a new
  // password.
  Node* playButton = nullptr;
  Text* playButtonText = nullptr;
  Shade* shade = nullptr;
  Shade* shadeSupreme = nullptr;
  ClickButtonNavigation* musicButton = nullptr;
  ClickButtonNavigation* soundFxButton = nullptr;
  AudioSource* bgAudioSource = nullptr;
  AudioSource* buttonAudioSource = nullptr;
  Sound music;
  float introStepTime = 0.25f;
  // The warlords on offer, in the order that currentHeroIndex counts them.
  std::vector<const RawCardScript*> startingHeroes;

  void ClickPlay();
  void ClickLogin();
  void ClickResetPassword();
  void ClickSettings();
  void ClickMusic();
  void ClickSoundFx();
  void ClickChangeLanguage();
  Handlers GetHandlers() override;

 private:
  using DownloadFailed =
      std::function<void(LoginError, const BackendError&, const std::string& message)>;

  // login_menu_manager.cpp: the pages.
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void GoBack();
  void SwitchMenuVisibility(LoginMenuStatus page);
  void UpdateSoundLabels();
  void ShowMessage(std::string message, std::function<void()> onClosed = {});
  void DisplayError(LoginError kind, const BackendError& error, const std::string& message = {});
  // The two routines do their work only when passed to Start, and both end in another scene.
  Routine StartTutorial();
  Routine OpenMainMenu();

  // login_menu_account.cpp: the steps on the back end.
  void StartNewWarlord();
  void ReturnToDeviceAccount();
  void ResumeGrant();
  void GrantOffline();
  void GrantOnline(const RawCardScript* warlord);
  void SignIn();
  // Calls exactly one of the callbacks per finished download. The caller starts the spinner, and
  // its callbacks must stop it.
  void DownloadAccount(std::function<void()> onDownloaded, DownloadFailed onFailure);
  void EnterAccount();
  void RequestPasswordReset();
  void SignInGameService(bool showErrors);
  int currentHeroIndex() const;
  // The lookup with at() throws on an index outside the list, and so also while the list is empty.
  const RawCardScript* ShownWarlord() const { return startingHeroes.at(currentHeroIndex()); }

  Ref<PlayerDataManager> playerData;
  Ref<BlockingOverlay> blockingOverlay;
  Ref<LanguagesPopup> langPopup;
  // Makes ClickPlay do nothing while a warlord is being granted or the scene is being left. The
  // other buttons do not look at it.
  bool blockInputFlag = false;
  bool loggedOutOfDeviceAccount = false;  // By a sign-in that failed in this scene.
  LoginMenuStatus currentStatus = LoginMenuStatus::ChooseWarlord;
};

void BuildLoginMenuScene(Node* root);

}  // namespace sb
