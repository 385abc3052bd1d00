// The menu's life in its scene: the start, each frame, pauses and restarts.
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/skin/menu_anims.h"
#include "meta/events/menu_timed_events.h"
#include "meta/shop/gem_counter.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"
#include "player/restart.h"

namespace sb {
namespace {

// Starts the menu, keeps it going from frame to frame and sends the player back to the intro when
// the profile or the sign-in cannot be used. OnCreated finds the profile and may leave at once, in
// which case OnStarted and OnFrame return early because leavingScene is set. Otherwise OnStarted
// resets the screen, goes online if the player is logged in, settles the offline state and only
// then opens the events popup or plays the menu's animation. isFirstMenuLoad separates the first
// visit of a run from later returns.
constexpr std::string_view kFriendPoll = "CheckForFriendRequests";

// The badge and the campaign's link need the list before the events popup has opened. A new list
// selects anew, so while a battle's result waits for its event, that is left to the popup.
void ListEventsOnOffer(PlayerDataManager& playerData) {
  const bool resultWaits = playerData.matchWonAnimPending || playerData.matchLostAnimPending;
  if (!playerData.timedEventsSynced && !resultWaits) playerData.RefreshTimedEvents();
}

}  // namespace

// The layout gives its buttons handler names as strings, such as "ClickShop", which match the
// methods listed here. Renaming a method means changing both places.
Handlers GameMenuManager::GetHandlers() {
  return {SB_HANDLER(ClickPlayRanked),
          SB_HANDLER(ClickPlayPractice),
          SB_HANDLER(ClickPlayTournament),
          SB_HANDLER(ClickPlayClosedDeck),
          SB_HANDLER(ClickPlay),
          SB_HANDLER(ClickSelectClosedDeck),
          SB_HANDLER(ClickReviewDeck),
          SB_HANDLER(ClickCards),
          SB_HANDLER(ClickShop),
          SB_HANDLER(ClickSettings),
          SB_HANDLER(ClickFriends),
          SB_HANDLER(ClickAchievements),
          SB_HANDLER(ClickQuest),
          SB_HANDLER(ClickDungeons),
          SB_HANDLER(ClickChangeHero),
          SB_HANDLER(ClickHeroSkills),
          SB_HANDLER(ClickCloseFriendsPopup),
          SB_HANDLER(ClickCloseAchievementsPopup),
          SB_HANDLER(ClickCloseQuestPopup),
          SB_HANDLER(ClickCloseEventsPopup),
          SB_HANDLER(ClickCloseTournamentResultPopup),
          SB_HANDLER(ClickCloseNewSkillPopup),
          SB_HANDLER(ClickCloseRankUpPopup),
          SB_HANDLER(ClickCloseTimedOfferPopup),
          SB_HANDLER(ClickCloseDisplayQuestPopup),
          SB_HANDLER(ClickTryConnect),
          SB_HANDLER(ClickCloseOfflinePopup),
          SB_HANDLER(ClickRegister),
          SB_HANDLER(ClickCloseRegisterPopup),
          SB_HANDLER(ClickChooseName),
          SB_HANDLER(ClickCloseNamePopup),
          SB_HANDLER(ClickGameServiceAchievements),
          SB_HANDLER(ClickShowAdPopup),
          SB_HANDLER(FinishedAnim)};
}

BlockingOverlay* GameMenuManager::blockingOverlay() const {
  return BlockingOverlay::singletonOverlay;
}

const SoundAssetCollection* GameMenuManager::soundCollection() const {
  return playerData ? playerData->soundCollection : nullptr;
}

bool GameMenuManager::IsCurrentlyOnlineAndRegistered(bool allowGuest) const {
  // While offline the answer is false before the profile is touched; otherwise playerData must not
  // be null. A guest who is logged in passes only with allowGuest.
  return !currentlyOffline && playerData->IsLoggedIn() &&
         (allowGuest || !playerData->isGuestAccount);
}

void GameMenuManager::OnCreated() {
  currentScene = CurrentScene::MainMenu;
  playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  // The hero is needed as much as the profile, since OnStarted fills the warlord's plate from
  // currentHero() without testing it.
  if (!playerData || !playerData->currentHero()) {
    Log::Warning("The main menu has no profile, so the run starts over");
    return LeaveForIntro();
  }
  if (HasSignInExpired(*playerData)) return ReloadAfterTimeout();
  // Reached only with a usable profile and sign-in; ReloadAfterTimeout sets the flag again on its
  // way out.
  GameStaticData::firstLaunch = false;
}

void GameMenuManager::OnStarted() {
  // After an early exit from OnCreated the profile may be null, and the steps below rely on it.
  if (leavingScene) return;
  Time::SetScale(1);
  challenger.reset();
  GameStaticData::customDeckCreationDeckIndex = -1;
  relayManager = Stage::Find<NetworkCustomManager>("NetworkManager");
  relayManager->SetMenuManager(this);
  blockingOverlay()->StopSpinning();

  ClosePopups();
  SwitchOffAllAnims();
  shadeSupreme->SwitchShade(false, true, 1);
  shade->SwitchShade(false, false);
  UpdateHeroMenu(playerData->currentHero()->cardScript);
  UpdatePlayerDisplay();
  // A player who is not logged in and has not seen the first tips stops here: no connection is
  // started, the navigation buttons are not activated and no guide runs.
  if (!playerData->IsLoggedIn() && !playerData->mainMenuTipSeenFlag) return DemandConnection();

  UpdateMineMarker();
  // This must stay ahead of the next step, because GoOnline passes isFirstMenuLoad on to the
  // background requests and the next step clears it.
  if (playerData->IsLoggedIn()) GoOnline();
  std::exchange(isFirstMenuLoad, false) ? BeginFirstVisitOfRun() : UpdateGemsCounter();
  // Only a disconnected relay counts as offline; with any other status the menu is treated as
  // online. The events popup below depends on the flag set here.
  SwitchToOfflineMode(relayManager->GetConnectionStatus() == ConnectionStatus::disconnected);
  UpdateAllMenuCounters();
  ActivateNavButtons(true);
  // While offline the reload flag stays set, since only ReopenEventsPopup clears it, so the popup
  // can still come back on a later visit.
  if (reloadDungeonsAfterMatch && !currentlyOffline) {
    ReopenEventsPopup();
  } else {
    menuAnimController->StartMenuAnim(CurrentArmy());
  }
  UpdateAds();
  StartGuides();
  UpdateSpecialOffer();
  SetupXpTimer();
  playerData->SavePlayerData();
}

// The very first visit needs the back end, which hands out the first quests and offers.
void GameMenuManager::DemandConnection() {
  Log::Warning("The player has no online account yet");
  UpdateMenu();
  ShowMessage(Translate("MainMenu/Notification/OnlineRequired"), [this] {
    GameStaticData::ClearLoginDetails(false);
    ReloadAfterTimeout();
  });
}

void GameMenuManager::GoOnline() {
  ListEventsOnOffer(*playerData);
  ConnectToRelay();
  // The poll has a name so that CheckForFriendRequests can stop it when a request fails.
  Every(kFriendPoll, 1, 45, [this] { CheckForFriendRequests(); });
  Start(LoadInBackground(isFirstMenuLoad));
}

// The requests are spread out, so that their answers do not all fall into one frame.
Routine GameMenuManager::LoadInBackground(bool firstVisit) {
  UpdateQuests(!firstVisit);
  co_await Seconds(0.3f);
  playerData->RefreshSeason(firstVisit);
  co_await Seconds(0.3f);
  playerData->RefreshTournamentFinished(
      Guarded(playerData.Get(), &PlayerDataManager::AnnouncePendingRewards));
}

void GameMenuManager::CheckForFriendRequests() {
  if (!playerData->IsLoggedIn()) return;
  playerData->RefreshFriendRequests(Guarded(this, [this](bool ok, const BackendError& error) {
    if (!ok) {
      // Any error ends the polling until GoOnline starts it anew, but only a lost sign-in also
      // sends the player back to the intro.
      Stop(kFriendPoll);
      if (error.code == BackendErrorCode::NotAuthenticated) ReloadAfterTimeout();
      return;
    }
    if (!playerData->pendingFriendResponses.empty()) playerData->UpdateFriendsResponses();
    UpdateFriendButtonCounter();
  }));
}

void GameMenuManager::BeginFirstVisitOfRun() {
  using enum IngameNotification::EType;
  // The flag is set as it is tested, so the service is not activated again once this has run.
  if (!std::exchange(gameServiceInitialized, true)) playerData->ActivateGameService();
  if (!playerData->signedOutOfGameServiceFlag) SignInGameService(false);
  for (const NewsPieceData& piece : playerData->GetPendingNews()) {
    playerData->AddIngameNotification({NewsPiece, piece});
  }
  for (const BalanceNewsData& changes : playerData->GetPendingBalanceNews()) {
    playerData->AddIngameNotification({BalanceChanges, changes});
  }
}

void GameMenuManager::ReopenEventsPopup() {
  reloadDungeonsAfterMatch = false;
  popupOpen = true;
  eventsPopup->OpenPopupWithoutAnim();
  eventsMenuAnim->SetActive(true);
  gemCounter->SetLayer(kAboveShadeLayer);
  eventsPopup->RefreshDungeonMenu();
}

void GameMenuManager::OnFrame() {
  if (leavingScene) return;
  // The plate's texts are written once filled, so they do not follow a change of language alone.
  const bool plateWritten = plateLanguageRevision >= 0;
  if (plateWritten && plateLanguageRevision != Localization::Revision()) ShowWarlordPlate();
  if (CanTakeNotice()) {
    // The notice is moved out before its slot is popped, and currentNotification keeps it alive
    // for the routine, which runs on after this frame. At most one notice is taken per frame.
    currentNotification = std::move(playerData->notificationQueue.front());
    playerData->notificationQueue.pop_front();
    Start(ShowNotification(*currentNotification));
  }
  // The back key does nothing while the overlay spins, so it cannot close a screen in the middle
  // of a request.
  if (Input::BackPressed() && !blockingOverlay()->isSpinning) GoBack();
}

void GameMenuManager::OnPaused() {
  if (playerData) playerData->pauseTime = Clock::LocalNow();
}

void GameMenuManager::OnResumed() {
  if (playerData && HasBeenAwayTooLong(*playerData)) ReloadAfterTimeout();
}

void GameMenuManager::ReloadAfterTimeout() {
  GameStaticData::firstLaunch = true;
  LeaveForIntro();
}

void GameMenuManager::LeaveForIntro() {
  // leavingScene keeps OnStarted and OnFrame from running their steps after this point, where they
  // would go on using the profile.
  leavingScene = animFlag = true;
  // What is left of this frame must not reach for the profile.
  StopAllRoutines();
  ReturnToIntro(playerData.Get());
}

}  // namespace sb
