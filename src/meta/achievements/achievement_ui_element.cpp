/*
 * Fills an achievement's row from a progress record and passes the player's clicks on to the menu
 * manager. Initialize keeps a copy of the record, which both the progress bar and the click
 * handlers read, so the row shows later progress only after another Initialize.
 */
#include "meta/achievements/achievement_ui_element.h"

#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"

namespace sb {

void AchievementUIElement::Initialize(const AchievementProgress& progress) {
  savedAchievement = progress;
  const bool completed = Achievements::AchievementCompleted(progress);
  const bool claimable = Achievements::CanClaimAchievement(progress);
  // A completed achievement has a rank of at least kSteps, so the clamp keeps it on the
  // description of its last step.
  const int step = std::min(progress.currentRank, Achievements::kSteps - 1);

  nameLabel->SetTerm(fmt::format("Achievements/{}/name", progress.achievement));
  descriptionLabel->SetTerm(fmt::format("Achievements/{}/desc_{}", progress.achievement, step));
  ShowRank(progress.currentRank);
  prizeLabel->SetText(std::to_string(progress.currentGemsPrize));
  prizeLabel->Parent()->SetActive(!completed);
  claimButton->SetActive(claimable);
  // Exactly one of the claim button, the go button and the bar is active. A completed row has the
  // bar, a claimable one the claim button, and one still under way has the bar if its progress is
  // shown as a count, otherwise the go button.
  goNowButton->SetActive(!completed && !claimable && !progress.showProgress);
  progressBar->SetActive(completed || (!claimable && progress.showProgress));
  ShowProgress();
}

void AchievementUIElement::ShowRank(int rank) {
  // Rank 2 lights the marks at 0 and 1.
  for (int step = 0; step < Count(rankMarks); ++step) rankMarks[step]->SetActive(rank > step);
}

void AchievementUIElement::ShowProgress() {
  if (Achievements::AchievementCompleted(savedAchievement)) {
    progressBar->SetShare(1);
    return progressBar->label->SetTerm("Achievements/CompleteLabel");
  }
  const int reached = savedAchievement.currentProgress;
  const int target = savedAchievement.currentTarget;
  // The cast comes before the division, as 3 / 10 in whole numbers would leave the bar empty.
  progressBar->SetShare(static_cast<float>(reached) / target);
  progressBar->label->SetText(fmt::format("{} / {}", reached, target));
}

void AchievementUIElement::ClickClaim() { manager->ClaimAchievement(savedAchievement); }

void AchievementUIElement::ClickGoTo() { manager->GoToAchievement(savedAchievement); }

Handlers AchievementUIElement::GetHandlers() {
  return {SB_HANDLER(ClickClaim), SB_HANDLER(ClickGoTo)};
}

}  // namespace sb
