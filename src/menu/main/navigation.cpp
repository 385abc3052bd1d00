// The buttons that open the menu's popups, and those that close them.
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/info_popups.h"
#include "menu/settings/settings_popup.h"
#include "menu/skin/menu_anims.h"
#include "menu/tips/tutorial_tip.h"
#include "meta/achievements/achievements.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/events/menu_timed_events.h"
#include "meta/mines/mine_manager.h"
#include "meta/quests/quest_manager.h"
#include "meta/ranks/rank_up_popup.h"
#include "meta/shop/gem_counter.h"
#include "meta/shop/timed_offer_popup.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "online/friends/friends_popup.h"
#include "player/player_data_manager.h"

namespace sb {

// The popup is built afresh for each opening, so Setup has to run each time, before it opens. The
// busy check comes ahead of the build, so a refused press leaves settingsPopup as it was.
void GameMenuManager::ClickSettings() {
  if (IsBusy()) return;
  settingsPopup = BuildSettingsPopup(Stage::SceneRoot());
  settingsPopup->Setup(this);
  Start(OpenPopup(settingsPopup));
}

void GameMenuManager::CloseSettingsPopup(bool skipAnim) {
  if (settingsPopup) Start(CloseAndDestroyPopup(settingsPopup, skipAnim));
}

void GameMenuManager::ClickFriends() {
  // The gate gets this same method as its retry. A player who connects from the offline popup
  // therefore comes back in at the top, and the busy check is made again.
  if (IsBusy() || !PassesOnlineGate(&GameMenuManager::ClickFriends)) return;
  Start(OpenPopup(friendsPopup));
  friendsPopup->UpdateProfile();
  friendsPopup->UpdateReferralsPanel();
  friendsPopup->UpdateFriendRequestCounter();
}

void GameMenuManager::ClickAchievements() {
  if (IsBusy() || !PassesOnlineGate(&GameMenuManager::ClickAchievements)) return;
  // Lifts the gem counter over the shade for as long as the popup is open. The matching close
  // handler has to put it back on the default layer.
  gemCounter->SetLayer(kAboveShadeLayer);
  // With a reward waiting, the popup is turned to the achievements tab before it opens; otherwise
  // its tab is left alone.
  if (Achievements::GetAchievementsPendingToClaim(*playerData) > 0)
    achievementsPopup->GoToAchievementsTab();
  Start(OpenPopup(achievementsPopup));
}

void GameMenuManager::ClickCloseAchievementsPopup() {
  gemCounter->SetLayer(kDefaultLayer);
  CloseWithSound(achievementsPopup);
}

void GameMenuManager::ClickQuest() {
  if (IsBusy() || !PassesOnlineGate(&GameMenuManager::ClickQuest)) return;
  Start(OpenPopup(questPopup));
  gemCounter->SetLayer(kAboveShadeLayer);
  ShowTipsOnce(
      playerData->questsTipSeenFlag, MainMenuTipLibrary::Get().questsPopupTips,
      [this] { return questPopup->IsShowing(); }, questPopupBody);
  questManager->DisplayQuests();
  // Opening the popup counts as having seen the new quests, so this is cleared before the badge is
  // refreshed below.
  playerData->newQuestAvailable = 0;
  mineManager->DisplayMines(playerData->availableMines, playerData->currentMine);
  UpdateUnseenQuestsCounter();
}

void GameMenuManager::ClickCloseQuestPopup() {
  CloseWithSound(questPopup);
  gemCounter->SetLayer(kDefaultLayer);
  UpdateMineMarker();
  // Reads and clears the flag in one step, so the registration happens on the first close after a
  // mine was unlocked and not on later ones. ClickCloseEventsPopup only reads the flag, so until
  // this popup has been closed it keeps choosing the introduction to the mines.
  if (std::exchange(playerData->firstMineUnlocked, false)) playerData->RegisterNotifications();
}

void GameMenuManager::ClickDungeons() {
  if (IsBusy() || !PassesOnlineGate(&GameMenuManager::ClickDungeons)) return;
  Start(OpenPopup(eventsPopup));
  gemCounter->SetLayer(kAboveShadeLayer);
  eventsMenuAnim->SetActive(true);
  eventsPopup->RefreshDungeonMenu();
}

// After the close, one follow-up at most is chosen, in order of priority: the warlord guide, then
// the introduction to the mines, then a quest update. Two guides therefore don't start from the
// same close.
void GameMenuManager::ClickCloseEventsPopup() {
  if (eventsPopup->eventAnimFlag) return;
  eventsMenuAnim->SetActive(false);
  Start(ClosePopup(eventsPopup));
  gemCounter->SetLayer(kDefaultLayer);
  ShowWarlordPlate();
  if (IsWarlordGuideDue()) {
    Start(ShowChangeWarlordsFirstTime());
  } else {
    menuAnimController->StartMenuAnim(CurrentArmy());
    if (playerData->firstMineUnlocked) {
      Start(ShowMinesFirstTime());
    } else {
      // Without progress: finished quests are still queued as notices, but the strip for the
      // unfinished ones stays away.
      UpdateQuests(false);
    }
  }
  UpdateUnseenEvents();
}

void GameMenuManager::ClickCloseFriendsPopup() { CloseWithSound(friendsPopup); }

void GameMenuManager::ClickCloseTournamentResultPopup() { CloseWithSound(tournamentResultPopup); }

void GameMenuManager::ClickCloseNewSkillPopup() { CloseWithSound(newSkillPopup); }

void GameMenuManager::ClickCloseRankUpPopup() { CloseWithSound(rankUpPopup); }

void GameMenuManager::ClickCloseTimedOfferPopup() { CloseWithSound(timedOfferPopup); }

void GameMenuManager::ClickCloseDisplayQuestPopup() {
  // ClosePopup clears popupOpen even when the events popup is still up behind the notice. The
  // other routine leaves that flag and the navigation buttons alone, so the menu still counts as
  // covered.
  Start(IsShown(eventsPopup) ? ClosePopupWhileAnotherIsOpen(finishedQuestPopup)
                             : ClosePopup(finishedQuestPopup));
}

}  // namespace sb
