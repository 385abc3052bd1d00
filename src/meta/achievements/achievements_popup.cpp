/*
 * Fills the achievements popup and switches between its three pages. Opening it walks the player's
 * progress list and initializes one row per entry, building a row only where none exists yet. Each
 * toggle handler shows or hides its own page and does the rest of its work only when switched on.
 * The two leaderboard handlers share one path, which shows the spinner, asks the player data for
 * entries and fills the list when they arrive.
 */
#include "meta/achievements/achievements_popup.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menu/game_menu_manager.h"
#include "menu/widgets/click_widget.h"
#include "meta/achievements/achievement_ui_element.h"
#include "meta/leaderboards/leaderboard_list.h"
#include "player/player_data_manager.h"

namespace sb {

void AchievementsPopup::OnOpened() {
  const PlayerDataManager& playerData = *manager->playerData;
  int index = 0;
  for (const AchievementProgress& progress : Achievements::GetAchievementProgressList(playerData)) {
    CreateAchievementEntry(progress, index++)->Initialize(progress);
  }
  achievementsContainer->Arrange(kAchievementRowStep);
  gameServiceButton->SetActive(playerData.IsCurrentlySignedInToGameService());
}

void AchievementsPopup::OnDisabled() {
  PopupMenu::OnDisabled();
  achievementsContainer->SetOffset(0);
}

AchievementUIElement* AchievementsPopup::CreateAchievementEntry(const AchievementProgress& progress,
                                                                int index) {
  // Rows outlive a closing, so a second opening with the same number of entries builds none. The
  // index must rise from 0 without gaps, or rows[index] would run past the end. A reused row keeps
  // the icon it was built with, so the list's order has to stay the same.
  if (index == Count(rows)) {
    rows.push_back(
        BuildAchievementRow(achievementsContainer->content, progress.achievement, manager));
  }
  return rows[index];
}

void AchievementsPopup::UpdateAchievement(const AchievementProgress& progress) {
  for (AchievementUIElement* row : rows) {
    if (row->SavedAchievement().achievement == progress.achievement) row->Initialize(progress);
  }
}

void AchievementsPopup::GoToAchievementsTab() { achievementsToggle->SetOn(true); }

void AchievementsPopup::ToogleAchievementsTab(bool on) {
  achievementsGroup->SetActive(on);
  if (!on) return;
  PlayButtonSound();
  // A leaderboard request may still be pending, and its spinner would otherwise turn over this
  // page.
  spinner->SetActive(false);
}

void AchievementsPopup::SwitchLeaderboardTab(LeaderboardList* list, bool on, auto fetch) {
  list->SetActive(on);
  if (!on) return;
  PlayButtonSound();
  spinner->SetActive(true);
  std::invoke(fetch, *manager->playerData, Guarded(this, [this, list](const auto* entries) {
                spinner->SetActive(false);
                // The player may have changed tabs before the answer came, so a hidden list is
                // left unfilled.
                if (list->IsActive()) list->FillUnlessEmpty(entries);
              }));
}

void AchievementsPopup::ToogleLeaderboardsTab(bool on) {
  SwitchLeaderboardTab(leaderboardContainer, on, &PlayerDataManager::GetLeadeboardThisSeason);
}

void AchievementsPopup::TooglePreviousLeaderboardsTab(bool on) {
  SwitchLeaderboardTab(previousLeaderboardContainer, on,
                       &PlayerDataManager::GetLeadeboardPreviousSeason);
}

void AchievementsPopup::PlayButtonSound() {
  if (IsActive()) PlayInterfaceSound(ButtonSounds::selectButton, audioSource);
}

Handlers AchievementsPopup::GetHandlers() {
  return {SB_HANDLER(ToogleAchievementsTab), SB_HANDLER(ToogleLeaderboardsTab),
          SB_HANDLER(TooglePreviousLeaderboardsTab)};
}

}  // namespace sb
