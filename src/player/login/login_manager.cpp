/*
 * Runs the game's start-up as a chain in which each answer from the back end starts the next step:
 * sign in, check the version, download and process the account, fetch the shop, end. Only a first
 * launch goes through it, and any other goes straight to the login menu. A failed step, apart from
 * the shop's, signs out and jumps to the end. What the steps learn is kept in fields such as
 * newVersionAvailable and accountFoundEmpty, which EndStartUp and LoadNextScene read to choose
 * where to go.
 */
#include "player/login/login_manager.h"

#include "cards/decks/owned_hero.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/widgets/click_widget.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

constexpr float kPopupSeconds = 0.3f;

void LoadTutorial() {
  MatchContext::playMode = PlayModes::Tutorial;
  Stage::LoadScene("Battle");
}

}  // namespace

Handlers LoginManager::GetHandlers() { return {SB_HANDLER(OnClick), SB_HANDLER(JumpToTutorial)}; }

void LoginManager::OnStarted() {
  playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  overlay = Stage::Find<BlockingOverlay>("BlockingOverlay");
  Device::Current().KeepAwake();
  fullTipText->SetActive(false);
  progressText->SetActive(false);
  // Lowers the embers as the aspect value grows: 1.8 at 0, 0.9 at 0.5 and 0 at 1.
  fireAnim->SetLocalPosition(
      {fireAnim->LocalPosition().x, 1.8f - 1.8f * GameStaticData::aspectAdjustNorm});
  overlay->StartSpinning(false, false, false);
  messageText->SetTerm("MenuLogin/Intro/Loading");
  Start(WaitForDeviceFiles());
}

Routine LoginManager::WaitForDeviceFiles() {
  // Waits at least once, then looks every tenth of a second until the player's data has been
  // loaded.
  do co_await Seconds(0.1f);
  while (!playerData->finishedLoading);

  PlayInterfaceSound(ButtonSounds::intro, audioSource);
  if (GameStaticData::soundFxOn || GameStaticData::musicOn) fadingAudio->Play(music, 1, true);
  if (GameStaticData::firstLaunch) co_return SignIn();

  overlay->StopSpinning();
  playerData->enableSaveFlag = true;
  Stage::LoadScene("LoginMenu");
}

void LoginManager::SignIn() {
  progressText->SetWorldPosition(overlay->spinningIcon->WorldPosition());
  progressText->SetActive(true);
  ShowStep("MenuLogin/Intro/Connecting", 10);
  playerData->LoginToBackend(
      GameStaticData::loginName, GameStaticData::loginPassword,
      Guarded(this, [this](bool ok, const BackendError&) { ok ? CheckVersion() : GoOnOffline(); }));
}

void LoginManager::CheckVersion() {
  ShowStep("MenuLogin/Intro/CheckingGameVersion", 25);
  playerData->CheckNewVersion(
      Guarded(this, [this](bool newer, const std::string&, BackendErrorCode code) {
        newVersionAvailable = newer;
        if (code != BackendErrorCode::Success) return GoOnOffline();
        // A newer version skips the account altogether and goes to the end, where the player is
        // told to update.
        if (!newer) return DownloadAccount();
        Start(EndStartUp());
      }));
}

void LoginManager::DownloadAccount() {
  ShowStep("MenuLogin/Intro/Downloading", 35);
  playerData->DownloadUserInfo(Guarded(
      this, [this](bool ok, const BackendError&) { ok ? ProcessAccount() : GoOnOffline(); }));
}

void LoginManager::ProcessAccount() {
  ShowProgress(50);
  // Started under a name so that EndStartUp can stop it.
  Start("IncreaseCounter", IncreaseCounter());
  playerData->ProcessUserInfo(
      Guarded(this, [this](bool, const BackendError& error, bool versionValid, const std::string&) {
        if (error) return GoOnOffline();
        // An account of an invalid version doesn't break the chain here. The shop is still
        // fetched, and EndStartUp then holds the player back.
        accountVersionValid = versionValid;
        if (versionValid && playerData->IsUnregisteredOfflineAccount())
          return FinishOfflineAccount();
        accountFoundEmpty = playerData->IsEmptyOnlineAccount();
        DownloadShop();
      }));
}

void LoginManager::FinishOfflineAccount() {
  messageText->SetTerm("MenuLogin/Intro/FinishAccount");
  // Needs at least one owned warlord. The first is granted again through the back end to complete
  // the account.
  const RawCardScript* warlord = playerData->ownedHeroCollection.front()->cardScript;
  playerData->GrantWarlord(
      warlord, true, Guarded(this, [this](bool ok, const BackendError& error) {
        if (ok) {
          const int stage = playerData->tutorialStageIndex;
          // Reports the last stage finished, so index 3 sends 2. At 0 no stage was finished and
          // nothing is sent.
          if (stage > 0) playerData->gameAnalytics->SendTutorialFinished(0, true, stage - 1, true);
          return DownloadShop();
        }
        Log::Error("Account {} could not be finished: {}", playerData->backendPlayerId, error.code);
        overlay->StopSpinning();
        // The percentage is drawn above everything, the message too.
        progressText->SetActive(false);
        Start(messagePopup->OpenPopup(kPopupSeconds));
        messagePopup->ShowMessage(error.message, [this](bool) {
          messagePopup->result = {};
          Start(messagePopup->ClosePopup(kPopupSeconds));
          progressText->SetActive(true);
          GoOnOffline();
        });
      }));
}

void LoginManager::DownloadShop() {
  ShowStep("MenuLogin/Intro/Downloading", 90);
  // The shop's result is ignored, since start-up goes on with or without it.
  playerData->DownloadShop(
      Guarded(this, [this](bool, const BackendError&) { Start(EndStartUp()); }));
}

// Signs out first, so that the game doesn't go on with a half-finished session.
void LoginManager::GoOnOffline() {
  playerData->LogoutBackend();
  Start(EndStartUp());
}

Routine LoginManager::EndStartUp() {
  // Must come before the 100 below. A counter still waiting would wake and set the figure back to
  // 90.
  Stop("IncreaseCounter");
  overlay->StopSpinning();
  playerData->enableSaveFlag = true;
  ShowProgress(100);
  // The update notice takes precedence over the account's version. Either one ends the routine
  // without loading a scene.
  if (newVersionAvailable) {
    co_return StopForPlayer(LoginFailure::UpdateAvailable, "MainMenu/General/UpdateAvailable");
  }
  if (!accountVersionValid) {
    co_return StopForPlayer(LoginFailure::NewerAccountVersion,
                            "MainMenu/General/NewerAccountVersion");
  }

  const float seconds = shade->defaultTimeToSwitch;
  progressText->FadeTo(0, seconds);
  shade->SwitchBlackAnim();
  fadingAudio->FadeOut(seconds);
  // The label, the shade and the music are given the same time, and the scene changes only once it
  // has passed.
  co_await Seconds(seconds);
  co_await LoadNextScene();
}

void LoginManager::StopForPlayer(LoginFailure reason, const char* term) {
  loginFailure = reason;
  waitingForUserInput = true;
  messageText->SetActive(false);
  fullTipText->SetTerm(term);
  fullTipText->SetActive(true);
}

// The order decides. A jump to the tutorial goes first, then a missing warlord leads to the login
// menu, then an unfinished tutorial is resumed. An online account found empty has the local data
// cleared before the login menu opens, and everyone else reaches the game menu.
Routine LoginManager::LoadNextScene() {
  if (jumpsToTutorial) {
    // The tutorial needs a warlord, so the first starter is granted if there is none.
    if (!playerData->currentHero()) {
      playerData->GrantOfflineWarlord(playerData->GetStarterHeroes().front());
    }
    co_return LoadTutorial();
  }
  if (!playerData->currentHero()) co_return Stage::LoadScene("LoginMenu");
  if (!playerData->tutorialCompletedFlag) co_return LoadTutorial();
  if (!accountFoundEmpty) co_return Stage::LoadScene("GameMenu");
  co_await playerData->ClearLocalPlayerData(false);
  Stage::LoadScene("LoginMenu");
}

void LoginManager::OnClick() {
  // Clicks do nothing until StopForPlayer has set both the waiting flag and one of these reasons.
  // After that they open the store.
  const bool needsUpdate = loginFailure == LoginFailure::UpdateAvailable ||
                           loginFailure == LoginFailure::NewerAccountVersion;
  if (waitingForUserInput && needsUpdate) Device::Current().desktop.OpenUrl(playerData->storeUrl());
}

// A sign-in that was left half-way would put the game online without its account.
void LoginManager::JumpToTutorial() { jumpsToTutorial = true; }

// The download tells nothing of how far it has come, so the figure creeps on ever more slowly.
Routine LoginManager::IncreaseCounter() {
  // From 50 it shows 60 after 1 second, 70 after another 2.5, 80 after 4 and 90 after 5.5, then
  // ends. The cap keeps it at 90 even if DownloadShop sets that figure during a wait.
  for (float wait = 1; progress < 90; wait += 1.5f) {
    co_await Seconds(wait);
    ShowProgress(std::min(progress + 10, 90));
  }
}

void LoginManager::ShowStep(const char* term, int percent) {
  messageText->SetTerm(term);
  ShowProgress(percent);
}

void LoginManager::ShowProgress(int percent) {
  // Stored as well as shown, because IncreaseCounter continues from this value and stops by it.
  progress = percent;
  progressText->SetText(fmt::format("{}%", percent));
}

}  // namespace sb
