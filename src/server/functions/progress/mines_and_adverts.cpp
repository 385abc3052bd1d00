// The gems that come with waiting and with watching. Of a mine that the game sends only the id
// counts.
#include "protocol/records/mines.h"
#include "protocol/records/progress_calls.h"
#include "server/call_context.h"
#include "server/functions/calendar.h"
#include "server/functions/function_table.h"
#include "server/functions/progress_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

// Gives a copy, so a change to it counts only after Items().Update. It also establishes that the
// mine's kind is in the authored list, which lets CollectMineReward dereference that lookup
// without a test of its own.
InventoryItem OwnedMine(const CallContext& call, const std::string& instanceId) {
  const std::optional<InventoryItem> mine = call.caller.Items().FindInstance(instanceId);
  Require(mine && mine->ItemClass == kMineItemClass && AuthoredMines().Find(mine->ItemId),
          "There is no such mine.");
  return *mine;
}

// DigMine runs this over the whole inventory, so an item without the entry simply counts as not
// digging.
bool IsDigging(const InventoryItem& item) {
  const auto active = item.CustomData.find("Active");
  return active != item.CustomData.end() && active->second == "True";
}

// Throws if the start is absent or is no number, so callers test IsDigging first; DigMine writes
// both entries together.
std::int64_t StartOf(const InventoryItem& mine) {
  return std::stoll(mine.CustomData.at("StartTime"));
}

DigStart DigMine(CallContext& call, const OnlineMineDataSerialized& asked) {
  InventoryItem mine = OwnedMine(call, asked.id);
  // Asking again for a mine that is being dug returns its first start, so a repeated call neither
  // fails nor restarts the wait.
  if (IsDigging(mine)) return {StartOf(mine)};
  // This mine is known to be idle by now, so a match can only be another one.
  Require(std::ranges::none_of(call.caller.Items().All(), IsDigging), "Another mine is being dug.");
  mine.CustomData = {{"Active", "True"}, {"StartTime", std::to_string(call.now.UnixMs())}};
  call.caller.Items().Update(mine);
  return {call.now.UnixMs()};
}

MineYield CollectMineReward(CallContext& call, const OnlineMineDataSerialized& asked) {
  InventoryItem mine = OwnedMine(call, asked.id);
  const MineCollection::MineData& kind = *AuthoredMines().Find(mine.ItemId);
  // IsDigging comes first because StartOf needs the start time. The end is inclusive: with a time
  // of 60, a mine begun at 10:00 can be collected from 11:00 exactly.
  Require(IsDigging(mine) &&
              call.now >= DateTime::FromUnixMs(StartOf(mine)) + std::chrono::minutes(kind.time),
          "The mine has nothing to collect.");
  // Ends the dig, so a second collection is refused until the mine is dug again. The old StartTime
  // stays until then.
  mine.CustomData["Active"] = "False";
  call.caller.Items().Update(mine);
  call.caller.Gems().Earn(kind.reward);
  return {kind.reward};
}

AdvertReward GrantAdReward(CallContext& call) {
  const AdSettingsData& rules = AuthoredProgressRules().adverts;
  OnlineDailyLimits limits = TodaysLimits(call);
  // At the limit the answer is 0 gems with the unchanged count, not a refusal.
  if (!rules.adsEnabled || limits.AdsWatchedToday >= rules.maxDailyAds)
    return {0, limits.AdsWatchedToday};
  ++limits.AdsWatchedToday;
  SaveLimits(call, limits);
  const DataBag record = call.caller.ReadOnlyData();
  // A running total beside the daily count, which the achievement for registering reads.
  record.Set(kAdvertsRewardedKey, record.Get<int>(kAdvertsRewardedKey) + 1);
  call.caller.Gems().Earn(rules.gemsPerAd);
  return {rules.gemsPerAd, limits.AdsWatchedToday};
}

}  // namespace

void AddMineAndAdvertFunctions(FunctionTable& table) {
  table.Add("digMine", DigMine);
  table.Add("collectMineReward", CollectMineReward);
  table.Add("grantAdReward", GrantAdReward);
}

}  // namespace sb
