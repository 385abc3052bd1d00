// The offer of gems for watching an advert.
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/widgets/click_navigation.h"
#include "meta/adverts/server_data_handler.h"
#include "meta/events/menu_timed_events.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {
namespace {

constexpr std::string_view kAdPoll = "CheckForAdReady";

}  // namespace

// The first advert of the day is wanted in any case. Further ones need showAdAfterMatch and room
// under the daily maximum: with a maximum of 3, a player who has watched 1 gets another only with
// the flag set, and one who has watched 3 gets none.
bool GameMenuManager::WantAds() const {
  const int watched = playerData->dailyLimits.AdsWatchedToday;
  return watched == 0 || (showAdAfterMatch && watched < playerData->GetMaxAds());
}

bool GameMenuManager::CanWatchAd() const { return WantAds() && playerData->CheckAds(); }

// A reward still to be claimed goes first and ends the call, so no new advert is offered before
// it. After that the button is built at once if an advert is ready, or polled for if one is wanted
// but not ready.
void GameMenuManager::UpdateAds() {
  if (grantAdReward) return FinishedWatchingAd();
  playerData->UpdateAds();
  if (CanWatchAd()) {
    adsButton = BuildAdsButton(Stage::SceneRoot(), this);
    // The rejection is tested first, so showAdPopupDirectly is used up only when the notification
    // is really added.
    if (!playerData->rejectedAdFlag && std::exchange(showAdPopupDirectly, false)) {
      playerData->AddIngameNotification({IngameNotification::EType::WatchAd});
    }
  } else if (WantAds()) {
    Every(kAdPoll, 5, 3, [this] { CheckForAdReady(); });
  }
}

void GameMenuManager::CheckForAdReady() {
  if (!CanWatchAd()) return;
  adsButton = BuildAdsButton(Stage::SceneRoot(), this);
  // Once the button exists the poll has to end, or each further tick would build another one.
  Stop(kAdPoll);
}

void GameMenuManager::ClickShowAdPopup() {
  // The popup is built for each press, so one that is still there means that the offer is already
  // open.
  if (showAdPopup || leavingScene) return;
  showAdPopup = BuildShowAdPopup(Stage::SceneRoot());
  if (adsButton) showAdPopup->startPos = adsButton->node;
  Start(OpenPopup(showAdPopup));

  const std::string offer = FillPlaces(Translate("MainMenu/Notification/RewardedAd"),
                                       {std::to_string(playerData->GetGemsPerAd())});
  showAdPopup->ShowMessage(offer, [this](bool accepted) {
    if (accepted) {
      if (IsShown(eventsPopup)) reloadDungeonsAfterMatch = true;
      leavingScene = true;
      Stage::LoadScene("VideoAd");
    } else if (playerData->dailyLimits.AdsWatchedToday > 0) {
      playerData->rejectedAdFlag = true;
    }
    Start(CloseAndDestroyPopup(showAdPopup, true));
  });
}

// Until a reward has been paid, every start of the menu asks for it again.
void GameMenuManager::FinishedWatchingAd() {
  blockingOverlay()->StartSpinning();
  ServerDataHandler::GrantAdReward(this, [this](int adReward, int watchedToday, const auto&) {
    if (!playerData) return;
    blockingOverlay()->StopSpinning();
    // Returns before the flags are cleared. With grantAdReward still set, the next UpdateAds asks
    // again.
    if (adReward <= 0) return Log::Warning("The advert has earned no reward");
    if (adsButton) adsButton->node->Destroy();
    showAdAfterMatch = grantAdReward = false;
    GrantGems(adReward);
    UpdateAdsWatched(watchedToday);
    if (!playerData->adsPlayerData) playerData->adsPlayerData.emplace();
    ++playerData->adsPlayerData->adsWatched;
    // The callback holds the profile and not this menu, so it does not depend on the menu when it
    // runs.
    playerData->UpdateAdsPlayerData([profile = playerData, watchedToday] {
      profile->gameAnalytics->SendWatchAd(watchedToday);
    });
    UpdateAchievementsCounter();
  });
}

// The back end has paid them already; this brings the profile's balance up to date.
void GameMenuManager::GrantGems(int amount) {
  // While offline the amount is handed to the retry, which calls this again. The balance moves
  // only on the online path, which then returns, so the amount is added once however often it is
  // retried.
  if (IsCurrentlyOnlineAndRegistered(true)) {
    playerData->playerGems = MovedBalance(playerData->playerGems, amount);
    return UpdateGemsCounter();
  }
  const auto retry = [this, amount](bool online) {
    if (online) GrantGems(amount);
  };
  Start(OpenOfflinePopup(retry, false));
}

void GameMenuManager::UpdateAdsWatched(int watchedToday) {
  const int expected = playerData->dailyLimits.AdsWatchedToday + 1;
  if (watchedToday != expected)
    Log::Error("The back end counts {} adverts today, not {}", watchedToday, expected);
  // The back end's count wins: with 2 watched, 3 is expected, and an answer of 4 is logged but
  // still stored.
  playerData->dailyLimits.AdsWatchedToday = watchedToday;
}

}  // namespace sb
