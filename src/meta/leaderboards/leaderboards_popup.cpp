/*
 * Fetches three boards of one statistic and shows each as its answer arrives, with one spinner
 * until the last is in. Enabling has to come before opening, because it settles shownStatistic,
 * which the requests use. Rows are kept between openings and cleared when the statistic changes.
 */
#include "meta/leaderboards/leaderboards_popup.h"

#include "meta/leaderboards/leaderboard_list.h"
#include "player/player_data_manager.h"

namespace sb {

void LeaderboardsPopup::OnEnabled() {
  if (shownStatistic == leaderbordStatNameValue) return;
  shownStatistic = leaderbordStatNameValue;
  waitingLists.clear();
  for (LeaderboardList* list : {globalContainer, friendsContainer, topContainer}) list->Clear();
}

void LeaderboardsPopup::Request(LeaderboardList* list, auto fetch) {
  // A list that still waits for an answer is not asked for again when the popup is reopened.
  if (!waitingLists.insert(list).second) return;
  spinner->SetActive(true);
  // The statistic is copied into the callback, so an answer for a different one than is now shown
  // is dropped and cannot end the wait of the newer request.
  const auto receive = [this, list, statistic = shownStatistic](const auto* entries) {
    if (statistic == shownStatistic) Receive(list, entries);
  };
  std::invoke(fetch, *PlayerDataManager::singletonManager, shownStatistic, Guarded(this, receive));
}

void LeaderboardsPopup::OnOpened() {
  Request(globalContainer, &PlayerDataManager::GetLeaderboard);
  Request(friendsContainer, &PlayerDataManager::GetFriendsLeaderboard);
  Request(topContainer, &PlayerDataManager::GetTopLeaderboard);
}

void LeaderboardsPopup::Receive(LeaderboardList* list,
                                const std::vector<LeaderboardEntry>* entries) {
  waitingLists.erase(list);
  spinner->SetActive(!waitingLists.empty());
  list->Fill(entries, formatScoreDelegate);
  if (entries && list == globalContainer) list->ScrollToPlayer();
}

void LeaderboardsPopup::OnDisabled() {
  PopupMenu::OnDisabled();
  globalContainer->ScrollToPlayer();
}

}  // namespace sb
