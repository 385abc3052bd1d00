/*
 * Claims an achievement's prize from the back end and works out the progress to show next. The
 * gems and the claimed rank change only when the answer grants gems.
 */
#include "meta/achievements/achievements.h"

#include "player/account/backend_calls.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/progress_calls.h"

namespace sb {

void PlayerDataManager::ClaimAchievement(const AchievementProgress& claim,
                                         AchievementClaimed done) {
  // Without a login the callback gets its own claim back, while a failed call passes null, so it
  // must accept both.
  if (!IsLoggedIn()) return done(false, &claim);
  const std::string name = EnumName(claim.achievement);
  // Captures a copy of the claim, as the caller's may be gone when the answer comes.
  const auto receive = [=, this](AchievementPrize prize) {
    gameAnalytics->SendAchievementClaimedEvent(claim, prize.Gems);
    int rank = claim.currentRank;
    if (prize.Gems > 0) {
      playerGems = MovedBalance(playerGems, prize.Gems);
      if (!Achievements::IsSteppedPlatformAchievement(claim.achievement))
        GrantCompleteGameServiceAchievement(claim);
      rank = achievementsData[name] = Achievements::GetNextRank(claim);
    }
    const AchievementProgress next =
        Achievements::GetAchievementProgress(claim.achievement, rank, *this);
    // The progress is a local, so the callback must copy what it wants to keep.
    done(prize.Gems > 0, &next);
  };
  CallForResult<AchievementPrize>(
      this,
      FunctionCall("claimAchievement",
                   AchievementClaim{name, claim.currentRank, claim.currentGemsPrize}),
      receive, [done](const BackendError&) { done(false, nullptr); });
}

}  // namespace sb
