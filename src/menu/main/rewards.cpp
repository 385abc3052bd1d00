// Quests, achievements and the results of tournaments.
#include "cards/content/game_content.h"
#include "device/device.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/achievements/achievements.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/events/menu_timed_events.h"
#include "meta/quests/quest_progress_manager.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "online/friends/friends_popup.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/event_calls.h"

namespace sb {
namespace {

// The steps of the achievement Register, by the rank claimed.
enum RegisterStep { kRegisterAccount, kRateGame, kWatchAdvert };

}  // namespace

void GameMenuManager::UpdateQuests(bool showProgress) {
  if (!playerData->IsLoggedIn()) return;
  // The list may be null. The badge is refreshed even so, but no quest is shown or queued.
  playerData->UpdateQuests(Guarded(this, [=, this](const std::vector<QuestProgress>* quests) {
    if (!playerData) return;
    UpdateUnseenQuestsCounter();
    if (quests) DisplayQuestUpdate(*quests, showProgress);
  }));
}

// Takes the list by value, because it strikes the finished quests from its own copy; what remains
// goes to the strip.
void GameMenuManager::DisplayQuestUpdate(std::vector<QuestProgress> quests, bool showProgress) {
  // Backwards, so that erasing does not shift a quest still to be visited. With 5/5, 2/4 and 3/3
  // the third is queued and erased, the second kept, the first queued and erased, leaving 2/4 for
  // the strip. Notices are thus queued from the end of the list.
  for (int i = Count(quests) - 1; i >= 0; --i) {
    if (quests[i].currentValue != quests[i].targetValue) continue;
    playerData->gameAnalytics->SendQuestFinished(quests[i].questScript->uniqueId);
    playerData->AddIngameNotification({IngameNotification::EType::QuestComplete, quests[i]});
    quests.erase(quests.begin() + i);
  }
  if (showProgress && !quests.empty()) questProgressManager->DisplayQuests(quests);
}

void GameMenuManager::ClaimAchievement(AchievementProgress progress) {
  blockingOverlay()->StartSpinning(true, true, false);
  const auto onAnswer = [this, progress](bool granted, const AchievementProgress* next) {
    // Comes before the test, so that a refused claim unblocks the screen too.
    blockingOverlay()->StopSpinning();
    if (!granted) return Log::Error("Achievement {} could not be claimed", progress.achievement);
    // Read only once the claim is known to be granted; a refusal returns before this pointer is
    // used.
    achievementsPopup->UpdateAchievement(*next);
    UpdateGemsCounter();
    UpdateAchievementsCounter();
  };
  playerData->ClaimAchievement(progress, Guarded(this, onAnswer));
}

// Sends the player to where an achievement is earned. Register goes by the rank reached: 0 leads
// to registration, 1 to rating the game and 2 to the advert. When no advert can be watched, a
// press at rank 2 does nothing.
void GameMenuManager::GoToAchievement(AchievementProgress progress) {
  if (!achievementsPopup->lastOrderWasOpen) return;
  if (progress.achievement == AvailableAchievements::Campaign) {
    Start(GoToCampaign());
  } else if (progress.achievement != AvailableAchievements::Register) {
    Log::Error("Achievement {} leads nowhere", progress.achievement);
  } else if (progress.currentRank == kRegisterAccount) {
    if (!playerData->isGuestAccount) return Log::Error("The account is registered already");
    Start(GoToRegistration());
  } else if (progress.currentRank == kRateGame) {
    Start(GoToRating());
  } else if (progress.currentRank == kWatchAdvert && CanWatchAd()) {
    ClickCloseAchievementsPopup();
    ClickShowAdPopup();
  }
}

// Waits until the popup is gone, looking every 0.2 seconds. GoToCampaign depends on it, since
// ClickDungeons simply returns while the menu is busy.
Routine GameMenuManager::LeaveAchievementsPopup() {
  ClickCloseAchievementsPopup();
  while (IsShown(achievementsPopup)) co_await Seconds(0.2f);
}

Routine GameMenuManager::GoToCampaign() {
  co_await LeaveAchievementsPopup();
  // Before ClickDungeons, which refreshes the events popup as it opens and should find the
  // campaign current.
  playerData->ChangeCurrentEventToCampaign();
  ClickDungeons();
}

Routine GameMenuManager::GoToRegistration() {
  co_await LeaveAchievementsPopup();
  ShowRegistrationPopup(false);
}

Routine GameMenuManager::GoToRating() {
  // Recorded before the popup is left and whether or not there is an address to open, so the badge
  // refreshed below already takes it into account.
  playerData->ratedGameFlag = true;
  playerData->UploadOnlineTipsStatus(false);
  co_await LeaveAchievementsPopup();
  UpdateAchievementsCounter();
  if (playerData->storeRateUrl().empty()) {
    Log::Error("There is no address at which to rate the game");
  } else {
    Device::Current().desktop.OpenUrl(playerData->storeRateUrl());
  }
}

Routine GameMenuManager::OpenTournamentResultPopup(OnlineTournamentReward reward) {
  // Worked out now and copied into the callback, which runs later, when the player is done with
  // the popup.
  const bool endsArenaRun = reward.eventId == kClosedDeckEventId;
  tournamentResultPopup->Setup(reward, GameContent::Get().cardSprites, [this, endsArenaRun] {
    UpdateAllMenuCounters();
    ClickCloseTournamentResultPopup();
    UpdateGemsCounter();
    if (endsArenaRun && IsShown(eventsPopup)) eventsPopup->RefreshDungeonMenu();
  });
  // Waits for the opening only. The refreshes below therefore happen while the popup is still up,
  // and waiting for its close is left to the caller.
  co_await OpenPopup(tournamentResultPopup);
  // The end of a season may have changed the rating.
  UpdatePlayerDisplay();
  friendsPopup->UpdateProfile();
}

}  // namespace sb
