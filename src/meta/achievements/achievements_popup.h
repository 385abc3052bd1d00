// The main menu's popup of the achievements, and of the best ratings of this season and the last.
#pragma once

#include <vector>

#include "menu/popups/popup_menu.h"

namespace sb {

class AchievementUIElement;
class GameMenuManager;
class LeaderboardList;
class ScrollView;
class Toggle;
struct AchievementProgress;

class AchievementsPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;
  Toggle* achievementsToggle = nullptr;
  Node* achievementsGroup = nullptr;
  ScrollView* achievementsContainer = nullptr;
  LeaderboardList* leaderboardContainer = nullptr;
  LeaderboardList* previousLeaderboardContainer = nullptr;
  Node* gameServiceButton = nullptr;
  Node* spinner = nullptr;

  void GoToAchievementsTab();
  // Shows the next step in that achievement's row.
  void UpdateAchievement(const AchievementProgress& progress);

  void ToogleAchievementsTab(bool on);
  void ToogleLeaderboardsTab(bool on);
  void TooglePreviousLeaderboardsTab(bool on);
  Handlers GetHandlers() override;

 private:
  void OnOpened() override;
  void OnDisabled() override;
  AchievementUIElement* CreateAchievementEntry(const AchievementProgress& progress, int index);
  void SwitchLeaderboardTab(LeaderboardList* list, bool on, auto fetch);
  void PlayButtonSound();

  std::vector<AchievementUIElement*> rows;
};

AchievementsPopup* BuildAchievementsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
