// The menu without the relay or the back end, and the way back to them.
#include "device/device.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/shop/gem_counter.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"

namespace sb {

// Moves the menu between its online and offline states and runs the attempts to get back to the
// relay. Both reconnecting paths start the spinner and then go through ConnectAndCheckVersion,
// which connects first, asks for the version second, and ends in either onChecked or onOutdated.
// They share currentlyOffline, which can turn a successful answer into a failed one, and
// spinningForRelay, which tells whether the overlay is spinning on behalf of the relay.
void GameMenuManager::SwitchToOfflineMode(bool offline) {
  currentlyOffline = offline;
  // The state is stored even without a profile, but UpdateMenu reads playerData and so has to wait
  // behind this test.
  if (!playerData) return;
  UpdateMenu();
  StopRelaySpinner();
}

void GameMenuManager::UpdateMenu() {
  const bool online = IsCurrentlyOnlineAndRegistered(true);
  gemCounter->SetActive(online);
  if (online) gemCounter->UpdateGemCounter(playerData->tempPlayerGems);
}

void GameMenuManager::StartRelaySpinner(bool showShade, bool autoStop) {
  spinningForRelay = true;
  // Once the overlay has run this callback, StopRelaySpinner finds the flag clear and leaves the
  // overlay alone.
  blockingOverlay()->StartSpinning(true, showShade, autoStop,
                                   Guarded(this, [this] { spinningForRelay = false; }));
}

void GameMenuManager::StopRelaySpinner() {
  // Testing and clearing in one step makes repeated calls harmless: only the first after a start
  // reaches the overlay.
  if (std::exchange(spinningForRelay, false)) blockingOverlay()->StopSpinning();
}

void GameMenuManager::ConnectToRelay(std::function<void()> onFinished) {
  relayManager->StartConnection(playerData->backendPlayerId, PlayerDataManager::gameVersion(),
                                playerData->connectionSettings, std::move(onFinished));
}

Routine GameMenuManager::OpenOfflinePopup(Answer callback, bool requireRegistration) {
  const bool reachable =
      Device::Current().desktop.Reachability() != NetworkReachability::NotReachable;
  // This test comes first, so a guest is asked to register even while the relay is down.
  if (playerData->isGuestAccount && requireRegistration) {
    ShowRegistrationPopup(true);
    if (callback) callback(false);
  } else if (currentlyOffline || !reachable) {
    co_await ReconnectToRelay(callback);
  } else {
    Log::Error("An online button was refused although the relay is up");
    LeaveForIntro();
  }
}

Routine GameMenuManager::ReconnectToRelay(Answer callback) {
  if (!callback) callback = [](bool) {};
  if (!playerData->IsLoggedIn()) {
    co_await OpenPopup(offlinePopup);
    co_return callback(false);
  }

  const auto onChecked = [this, callback](bool connected) {
    if (!connected) Start(OpenPopup(offlinePopup));
    callback(connected);
  };
  StartRelaySpinner(false, false);
  ConnectAndCheckVersion(onChecked, [callback] { callback(false); });
}

void GameMenuManager::ClickTryConnect() {
  if (!playerData->IsLoggedIn()) return ReloadAfterTimeout();
  const auto onChecked = [this](bool connected) {
    if (connected) ClickCloseOfflinePopup();
  };
  StartRelaySpinner();
  ConnectAndCheckVersion(onChecked, [this] { ClickCloseOfflinePopup(); });
}

void GameMenuManager::ClickCloseOfflinePopup() { Start(ClosePopup(offlinePopup)); }

void GameMenuManager::ConnectAndCheckVersion(Answer onChecked, std::function<void()> onOutdated) {
  const auto onVersion = [=, this](bool newer, const std::string&, BackendErrorCode error) {
    StopRelaySpinner();
    // The offline flag is read when the answer arrives, so a relay lost in the meantime counts as
    // a failed attempt even if the back end answered.
    if (!newer) return onChecked(error == BackendErrorCode::Success && !currentlyOffline);
    ShowUpdateMessage();
    onOutdated();
  };
  ConnectToRelay(Guarded(this, [=, this] {
    if (playerData) playerData->CheckNewVersion(Guarded(this, onVersion));
  }));
}

// Its button leads to the store and leaves it open; only the back key closes it.
void GameMenuManager::ShowUpdateMessage() {
  Start(messagePopup->OpenPopup(kMessageSeconds));
  messagePopup->ShowMessage(Translate("MainMenu/General/UpdateAvailable"), [this](bool ok) {
    if (ok) {
      Device::Current().desktop.OpenUrl(playerData->storeUrl());
    } else {
      Start(messagePopup->ClosePopup(kMessageSeconds));
    }
  });
}

}  // namespace sb
