// The numbers and markers on the menu's buttons and in its top bar.
#include <algorithm>

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"
#include "meta/achievements/achievements.h"
#include "meta/ranks/rank_display.h"
#include "meta/shop/gem_counter.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"
#include "protocol/records/timed_event.h"

namespace sb {
namespace {

constexpr std::string_view kXpTimer = "UpdateXpTimer";

// Minutes and seconds under an hour, hours and minutes under four days, then whole days, each
// rounded down. 59 minutes 30 seconds gives "59:30", 90 minutes "01:30" and 100 hours "4 d".
std::string BoostTimeText(TimeSpan left) {
  using namespace std::chrono;
  const std::int64_t wholeMinutes = floor<minutes>(left).count();
  if (left < hours(1))
    return fmt::format("{:02}:{:02}", wholeMinutes, floor<seconds>(left).count() % 60);
  if (left < days(4)) return fmt::format("{:02}:{:02}", wholeMinutes / 60, wholeMinutes % 60);
  return fmt::format("{} d", floor<days>(left).count());
}

}  // namespace

void GameMenuManager::UpdatePlayerDisplay() {
  playerData->ShowPlayerName(*playerNameText);
  ratingDescLabel->SetTerm(playerData->hasOnlineAccount() ? "MainMenu/Settings/ELORating"
                                                          : "MainMenu/Settings/UnregisteredELO");
  rankDisplay->SetupRankDisplay(playerData->GetPlayerRankText(), playerData->GetPlayerRankSprite());
}

// tempPlayerGems is the balance that the counter starts from and playerGems the one it goes to. If
// they are equal there is neither sound nor update. The sync comes last, because the counter needs
// both values.
void GameMenuManager::UpdateGemsCounter() {
  if (playerData->tempPlayerGems == playerData->playerGems) return;
  PlaySound(MenuSounds::GemCounter);
  gemCounter->UpdateGemCounter(playerData->tempPlayerGems, playerData->playerGems);
  playerData->SyncGemCounters();
}

// Leaves out the friends, mine and special offer markers, which have update calls of their own.
void GameMenuManager::UpdateAllMenuCounters() {
  UpdateUnopenedPacksCounter();
  UpdateUnseenQuestsCounter();
  UpdateUnseenEvents();
  UpdateAchievementsCounter();
}

void GameMenuManager::UpdateUnopenedPacksCounter() {
  unopenedPacksCounter->SetCount(playerData->GetTotalUnopenedPacks());
}

// This badge and the events' wait until the player is past the first level. Before the quests
// have ever come from the back end, the badge points at the ones that will.
void GameMenuManager::UpdateUnseenQuestsCounter() {
  const bool questsKnown = playerData->IsLoggedIn() || playerData->mainMenuTipSeenFlag;
  const int unseen = questsKnown ? playerData->newQuestAvailable : GameStaticData::maxActiveQuests;
  unseenQuestsCounter->SetCount(playerData->GetHighestWarlordLevel() > 1 ? unseen : 0);
}

void GameMenuManager::UpdateUnseenEvents() {
  const int level = playerData->GetHighestWarlordLevel();
  // An event counts if it has not been seen, is open to the player's highest warlord level and has
  // an empty epicForId. One with a minWarlordLevel of 5 is left out at level 4.
  const auto isUnseen = [level](const DisplayedEvent& event) {
    return !event.eventPlayerData->AlreadySeenFlag &&
           event.eventMainData->minWarlordLevel <= level && event.eventMainData->epicForId.empty();
  };
  unseenEventCounter->SetCount(
      level > 1 ? std::ranges::count_if(playerData->availableEventsList, isUnseen) : 0);
}

void GameMenuManager::UpdateAchievementsCounter() {
  // While offline the badge keeps the count that it last showed.
  if (currentlyOffline) return;
  achievementsCounter->SetCount(Achievements::GetAchievementsPendingToClaim(*playerData));
}

void GameMenuManager::UpdateFriendButtonCounter() {
  // Requests and gifts share one badge: 2 requests and 1 gift show as 3.
  friendsCounter->SetCount(Count(playerData->pendingFriendRequests) +
                           Count(playerData->pendingReferralGifts));
}

void GameMenuManager::UpdateMineMarker() {
  mineReadyToCollect->SetActive(playerData->AnyMineReadyToCollect());
}

void GameMenuManager::UpdateSpecialOffer() {
  playerData->shopDatabase->UpdateSpecialOffer();
  const SpecialOffer* offer = playerData->shopDatabase->GetActiveSpecialOffer();
  // There may be no offer, so the pointer is tested first. An offer that is still active loses its
  // marker once it is down to 3 minutes.
  specialOfferAnim->SetActive(offer && offer->active && offer->minutesLeft() > 3);
}

void GameMenuManager::SetupXpTimer() {
  // Stopped first, so that a repeated call replaces the timer and its period.
  Stop(kXpTimer);
  UpdateXpTimer();
  if (!playerData->IsXpBoostActive()) return;
  // Ticks every second below an hour and a half, otherwise once a minute. The period is chosen
  // here and UpdateXpTimer does not change it, so a boost with 1.4 hours left already ticks by the
  // second when its text turns to minutes and seconds below one hour.
  const float period = TotalHours(playerData->GetXpBoostTimeRemaining()) < 1.5 ? 1 : 60;
  Every(kXpTimer, period, period, [this] { UpdateXpTimer(); });
}

void GameMenuManager::UpdateXpTimer() {
  const TimeSpan left = playerData->GetXpBoostTimeRemaining();
  // Less than a second left counts as over: the label's parent is hidden, and the timer that calls
  // this is stopped from within.
  const bool running = TotalSeconds(left) >= 1;
  xpBoostTimer->Parent()->SetActive(running);
  running ? xpBoostTimer->SetText(BoostTimeText(left)) : Stop(kXpTimer);
}

}  // namespace sb
