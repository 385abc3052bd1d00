// The buttons that lead out of the menu: into a battle, the collection or the shop.
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/shade.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Below the bronze league a guest may play rated matches.
constexpr int kGuestTier = 5;

}  // namespace

// True lets the caller go on. Otherwise the offline popup opens and the caller has to return at
// once; if the player then connects, the retry is called, which starts that handler again from its
// beginning. A retry gets no arguments, so whatever it needs must already be in the menu object.
bool GameMenuManager::PassesOnlineGate(ButtonHandler retry, bool allowGuest) {
  if (IsCurrentlyOnlineAndRegistered(allowGuest)) return true;
  const auto onAnswer = [this, retry](bool connected) {
    if (connected) (this->*retry)();
  };
  Start(OpenOfflinePopup(onAnswer, !allowGuest));
  return false;
}

void GameMenuManager::ClickPlayRanked() {
  if (IsBusy()) return;
  // Checked before playMode is set, so a refused press leaves the earlier mode in place.
  if (playerData->GetHighestWarlordLevel() < GameStaticData::minLevelForRanked) {
    return ShowMessage(Translate("MainMenu/Notification/RankedBlocked"));
  }
  playMode = PlayModes::Ranked;
  StartRankedBattle();
}

void GameMenuManager::ClickPlayPractice() {
  if (IsBusy()) return;
  if (playerData->GetHighestWarlordLevel() < GameStaticData::minLevelForPractice) {
    return ShowMessage(Translate("MainMenu/Notification/PracticeBlocked"));
  }
  playMode = PlayModes::Practice;
  Start(StartBattle());
}

void GameMenuManager::ClickPlayTournament() {
  // Tests the two flags directly, without popupOpen, so an open popup does not by itself block
  // this button.
  if (animFlag || tipsOpen) return;
  playMode = PlayModes::Tournament;
  StartRankedBattle();
}

void GameMenuManager::ClickPlayClosedDeck() {
  if (animFlag || tipsOpen) return;
  playMode = PlayModes::ClosedDeck;
  StartRankedBattle();
}

// Its own retry: playMode was set by the button, so connecting later carries on in the chosen
// mode. A guest gets through only on exactly tier 5; on tier 4 or 6 the gate asks for a registered
// account.
void GameMenuManager::StartRankedBattle() {
  const bool allowGuest = playerData->GetCurrentTier() == kGuestTier;
  if (PassesOnlineGate(&GameMenuManager::StartRankedBattle, allowGuest)) Start(StartBattle());
}

// Sets no mode, so the battle starts in whichever one playMode already holds.
void GameMenuManager::ClickPlay() {
  if (!animFlag && PassesOnlineGate(&GameMenuManager::ClickPlay)) Start(StartBattle());
}

void GameMenuManager::ClickSelectClosedDeck() {
  if (animFlag || tipsOpen || !PassesOnlineGate(&GameMenuManager::ClickSelectClosedDeck)) return;
  // Set after the gate, since the retry runs this whole method again. A player who stays offline
  // keeps the earlier mode.
  playMode = PlayModes::ClosedDeck;
  Start(StartSelectClosedDeck());
}

void GameMenuManager::ClickReviewDeck() {
  if (animFlag || tipsOpen || !PassesOnlineGate(&GameMenuManager::ClickReviewDeck)) return;
  ActivateNavButtons(false);
  Start(StartSelectClosedDeck());
}

void GameMenuManager::ClickCards() {
  if (IsBusy()) return;
  ActivateNavButtons(false);
  Start(LeaveFor("CardsMenu", true));
}

void GameMenuManager::ClickShop() {
  if (IsBusy() || !PassesOnlineGate(&GameMenuManager::ClickShop)) return;
  ActivateNavButtons(false);
  // The music is not faded on the way to the shop, unlike on the way to the cards or a battle.
  Start(LeaveFor("ShopMenu", false));
}

Routine GameMenuManager::StartBattle() {
  Log::Info("Starting a battle in mode {}", playMode);
  SwitchOffAllAnims();
  co_await LeaveFor("Battle", true);
}

Routine GameMenuManager::StartSelectClosedDeck() {
  SwitchOffAllAnims();
  co_await LeaveFor("ClosedDeckMenu", true);
}

// Every way out shown here ends in this routine. The scene's name is taken by value, as it is
// needed again after the wait.
Routine GameMenuManager::LeaveFor(std::string scene, bool fadeMusic) {
  // Set before the first wait, so handlers that test animFlag turn away presses during the fade.
  // Nothing here resets them, because the scene is about to be replaced.
  leavingScene = animFlag = true;
  PlaySound(MenuSounds::ExitScene);
  if (fadeMusic && GameStaticData::musicOn) bgAudioSource->FadeOut(shade->defaultTimeToSwitch);
  shade->SwitchBlackAnim();
  if (playerData->IsLoggedIn()) relayManager->LeaveCurrentRoom();
  // The same time that the music's fade is given, so both are over when the next scene loads.
  co_await Seconds(shade->defaultTimeToSwitch);
  Stage::LoadScene(scene);
}

}  // namespace sb
