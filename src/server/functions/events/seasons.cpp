// The end of a season: a reward by tier, a place for those in the highest, and their new start.
#include "protocol/records/event_calls.h"
#include "protocol/records/rating_tiers.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/events/rewards.h"
#include "server/functions/function_table.h"
#include "server/functions/matches.h"

namespace sb {
namespace {

constexpr char kSettledUpToKey[] = "LastSeasonLogin";
constexpr char kBestSeasonKey[] = "HighestPosition";
constexpr char kLegendPointsKey[] = "LegendPoints";

// A lower place is better, and between equal places the higher rating. The rating is negated so
// that one comparison does both: place 2 with 3100 beats place 2 with 3000, as -3100 < -3000. A
// full tie keeps the older season.
void RecordIfBest(const DataBag& record, const OnlineHighestPosition& season) {
  const auto best = record.Get<std::optional<OnlineHighestPosition>>(kBestSeasonKey);
  if (!best ||
      std::pair(season.Position, -season.Rating) < std::pair(best->Position, -best->Rating)) {
    record.Set(kBestSeasonKey, season);
  }
}

// Works from the rating that the season ended with, not from the present one, which may have moved
// since.
void CloseSeason(const CallContext& call, int season, int finalRating) {
  const RatingTiers& tiers = AuthoredRatingTiers();
  const DataBag record = call.caller.ReadOnlyData();
  const int tier = tiers.GetTierFromElo(finalRating);
  int position = kNoRankedPlace;
  if (tier == RatingTiers::kLegendTier) {
    position = *call.Board(SeasonStatistic(season)).PositionOf(call.caller.Id());
    // Points add up over the seasons: a final rating 150 above the legend threshold adds 150.
    record.Set(kLegendPointsKey, record.Get<int>(kLegendPointsKey) + finalRating - tiers.legendElo);
    // Lowers the present rating to the threshold, but never raises one that has already fallen
    // below it.
    SetRating(call.caller, std::min(RatingOf(call.caller), tiers.legendElo));
  }
  RecordIfBest(record, {.Position = position, .Season = season, .Rating = finalRating});
  AddPendingReward(call, {.eventId = kLeagueEventId,
                          .prizes = PrizesFor(AuthoredRewards().seasonByTier, tier),
                          .position = position,
                          .startDate = CrappyDate::From(SeasonStart(season)),
                          .endDate = CrappyDate::From(SeasonStart(season + 1)),
                          .eventVersion = season,
                          .tier = tier});
}

// Settles whatever seasons have ended since the last call. When there are none, it still answers
// with the rating, the waiting rewards and the records.
OnlineUpdateEndSeasonResponse UpdateEndSeason(CallContext& call) {
  const DataBag record = call.caller.ReadOnlyData();
  const int present = SeasonAt(call.now).SeasonNumber;
  // An account without the key starts at the present season, so nothing is settled. With 5 stored
  // and 8 present, seasons 5, 6 and 7 are closed and the present one is left alone.
  for (int season = record.Get<int>(kSettledUpToKey, present); season < present; ++season) {
    // A season in which the player has no rating brings no reward, but is still marked as settled
    // below.
    if (const auto rating = call.caller.Statistic(SeasonStatistic(season)))
      CloseSeason(call, season, *rating);
    // Saved after each season and not once at the end, so that a later call goes on from the first
    // one unsettled.
    record.Set(kSettledUpToKey, season + 1);
  }
  return {.LastSeasonLogin = present,
          .NewRating = RatingOf(call.caller),
          .Rewards = PendingRewards(call),
          .LegendPoints = record.Get<int>(kLegendPointsKey),
          .HighestPosition = record.Get<std::optional<LeaguePositionRecord>>(kBestSeasonKey)};
}

}  // namespace

void AddSeasonFunctions(FunctionTable& table) { table.Add("updateEndSeason", UpdateEndSeason); }

}  // namespace sb
