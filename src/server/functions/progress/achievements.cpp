// A step of an achievement is paid once, in order, and when the back end's own records show it.
#include "protocol/records/account_data.h"
#include "protocol/records/achievement_steps.h"
#include "protocol/records/progress_calls.h"
#include "server/call_context.h"
#include "server/functions/events/event_run.h"
#include "server/functions/function_table.h"
#include "server/functions/matches.h"
#include "server/functions/progress_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kClaimsKey[] = "AchievementsData";

// From 0 to 3, one for each of these events that the caller has completed at least once, whatever
// the order.
int CampaignProgress(const CallContext& call) {
  return static_cast<int>(std::ranges::count_if(
      std::array{"Campaign1", "Campaign3", "Campaign6"},
      [&](const char* id) { return EventRun(call, id).record.EventCompletedOnceFlag; }));
}

// Whether the game was rated only the game can tell; the adverts the back end paid for it counts.
int RegisterProgress(const Player& player) {
  // A ladder in which each rung needs the one before: 0 for a guest, 1 once registered, 2 once the
  // game is also marked as rated, 3 once an advert has been paid for too. Adverts watched before
  // the rating count as soon as the flag is set.
  if (!player.IsRegistered()) return 0;
  if (!player.UserData().Get<TipsData>("TipsData").ratedGameFlag) return 1;
  return player.ReadOnlyData().Get<int>(kAdvertsRewardedKey) > 0 ? 3 : 2;
}

int ProgressOf(const CallContext& call, AvailableAchievements achievement) {
  const Player& player = call.caller;
  switch (achievement) {
    using enum AvailableAchievements;
    case Campaign: return CampaignProgress(call);
    case Register: return RegisterProgress(player);
    case CollectCards:
      // Counts inventory entries of the card class, not the copies within them, so further copies
      // in the same stack add nothing.
      return static_cast<int>(
          std::ranges::count(player.Items().All(), kCardItemClass, &InventoryItem::ItemClass));
    case PlayRank: return RatedTallyOf(player).played;
    case WinRank: return RatedTallyOf(player).won;
    case ArenaRuns: return player.ReadOnlyData().Get<int>("ArenaRuns");
    case ArenaWins: return player.ReadOnlyData().Get<int>("ArenaMaxWins");
  }
  return 0;
}

// The stored rank is the number of steps paid so far, and the claim must name that same rank. If a
// claim at rank 2 is paid, the stored rank becomes 3, and the same request sent again no longer
// matches and earns nothing. A claim that fails a test gets an empty prize rather than a refusal.
AchievementPrize ClaimAchievement(CallContext& call, const AchievementClaim& claim) {
  const auto achievement = EnumFromName<AvailableAchievements>(claim.achievementId);
  Require(achievement.has_value(), "There is no such achievement.");
  auto claims = call.caller.ReadOnlyData().Get<std::vector<AchievementOnlineData>>(kClaimsKey);
  auto entry = std::ranges::find(claims, claim.achievementId, &AchievementOnlineData::id);
  // The new entry lives in the local list alone until a claim succeeds and the list is saved.
  if (entry == claims.end()) entry = claims.insert(entry, {claim.achievementId});

  // Copied before the increment, since both the target and the gems belong to the step being
  // claimed, not to the next one.
  const int rank = entry->rank;
  // The order matters: the target is looked up only after the rank is known to be below kSteps.
  if (rank != claim.currentrank || rank >= AchievementSteps::kSteps ||
      ProgressOf(call, *achievement) < AchievementSteps::GetAchievementTarget(*achievement, rank)) {
    return {};
  }
  ++entry->rank;
  call.caller.ReadOnlyData().Set(kClaimsKey, claims);
  const int gems = AchievementSteps::GetAchievementGems(*achievement, rank);
  call.caller.Gems().Earn(gems);
  return {gems};
}

}  // namespace

void AddAchievementFunctions(FunctionTable& table) {
  table.Add("claimAchievement", ClaimAchievement);
}

}  // namespace sb
