// The boards of one statistic: around the player, among friends, and from the top.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "menu/popups/popup_menu.h"

namespace sb {

class LeaderboardList;
struct LeaderboardEntry;

namespace kit {
struct Action;
}

class LeaderboardsPopup : public PopupMenu {
 public:
  using FormatScore = std::function<std::string(int score)>;

  LeaderboardList* globalContainer = nullptr;
  LeaderboardList* friendsContainer = nullptr;
  LeaderboardList* topContainer = nullptr;
  Node* spinner = nullptr;

  // Both are set before it is opened.
  std::string leaderbordStatNameValue = "Rating";
  FormatScore formatScoreDelegate;  // Without one a score is shown as a number.

 private:
  void OnEnabled() override;
  void OnOpened() override;
  void OnDisabled() override;
  void Request(LeaderboardList* list, auto fetch);
  void Receive(LeaderboardList* list, const std::vector<LeaderboardEntry>* entries);

  std::string shownStatistic;  // What the rows, and the requests under way, are of.
  std::set<LeaderboardList*> waitingLists;
};

LeaderboardsPopup* BuildLeaderboardsPopup(Node* parent, const kit::Action& onClose);

}  // namespace sb
