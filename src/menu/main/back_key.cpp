// The back key closes the topmost popup as its own "no" or close button would.
#include "cards/support_methods.h"
#include "collection/skills/skills_menu_manager.h"
#include "collection/warlords/choose_hero_manager.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/news/balance_changes_popup.h"
#include "menu/popups/info_popups.h"
#include "menu/popups/message_popup.h"
#include "menu/settings/languages_popup.h"
#include "menu/settings/settings_popup.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/events/menu_timed_events.h"
#include "meta/leaderboards/leaderboards_popup.h"
#include "meta/quests/quest_manager.h"
#include "meta/ranks/rank_up_popup.h"
#include "meta/shop/timed_offer_popup.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "online/friends/challenge_popup.h"
#include "online/friends/direct_challenges.h"
#include "online/friends/friends_popup.h"

namespace sb {

// Walks through the popups in a fixed order and hands the press to the first one shown, then
// returns, so that one press closes at most one. The order stands for what lies on top: a popup
// that can open over another must be tested before it.
void GameMenuManager::GoBack() {
  // A second press must neither close the same popup again nor reach the one behind it.
  if (closingPopups > 0) return;

  if (IsShown(registerPopup)) return ClickCloseRegisterPopup();
  // The advert and language popups are built on demand, so having one is the test, where the
  // others are asked whether they are shown.
  if (showAdPopup) return showAdPopup->OnCancelClick();
  if (langPopup) return langPopup->ClickClosePopup();
  if (IsShown(chooseNamePopup)) return ClickCloseNamePopup();
  // This confirmation belongs to the quests, so it is tested well before questPopup itself; the
  // other way round the press would close the quests and not the question.
  if (IsShown(questPopup) && questManager->IsConfirmationPopupOpen())
    return questManager->CloseConfirmationPopup();
  // The same holds for the events: their confirmation and tournament leaderboard come before
  // eventsPopup. The pointer is followed even while the events are not shown, so it must be set by
  // now.
  if (IsShown(eventsPopup->confirmPopup)) {
    Start(eventsPopup->confirmPopup->ClosePopup(kMessageSeconds));
    return;
  }
  if (IsShown(eventsPopup->tournamentLeaderBoard))
    return eventsPopup->ClickCloseTournamentLeaderboard();
  for (MessagePopup* popup : {prizePopup, messagePopup, confirmationPopup}) {
    // The back key counts as a no, so these are cancelled and never confirmed.
    if (IsShown(popup)) return popup->OnCancelClick();
  }
  if (IsShown(offlinePopup)) return ClickCloseOfflinePopup();
  if (IsShown(challengePopup)) return challenges->ClickCancelChallenge();
  if (IsShown(newSkillPopup)) return ClickCloseNewSkillPopup();
  if (IsShown(rankUpPopup)) return ClickCloseRankUpPopup();
  if (IsShown(timedOfferPopup)) return ClickCloseTimedOfferPopup();
  if (IsShown(finishedQuestPopup)) return ClickCloseDisplayQuestPopup();
  if (IsShown(balanceChangesPopup)) return balanceChangesPopup->OnOkClick();
  if (IsShown(tournamentResultPopup)) return ClickCloseTournamentResultPopup();
  if (settingsPopup) return CloseSettingsPopup(false);
  if (IsShown(questPopup)) return ClickCloseQuestPopup();
  if (IsShown(achievementsPopup)) return ClickCloseAchievementsPopup();
  if (IsShown(friendsPopup)) return ClickCloseFriendsPopup();
  if (IsShown(heroSkillsManager)) return heroSkillsManager->ClickCloseSkills();
  if (IsShown(chooseHeroManager)) return chooseHeroManager->ClickChosenHero();
  if (IsShown(eventsPopup)) return ClickCloseEventsPopup();

  // Reached when nothing above was shown. A popup missing from the list would therefore make the
  // back key quit the game where it should have closed that popup.
  Log::Info("Back button pressed with no menu open. Closing game");
  SupportMethods::QuitApplication();
}

}  // namespace sb
