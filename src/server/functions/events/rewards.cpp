/*
 * Keeps the rewards that have been earned but not yet collected, and pays them out when the game
 * asks. AddPendingReward puts a reward on a list in the user data under a new id;
 * CollectTournamentReward finds it by that id, grants its prizes and takes it off. The last answer
 * is held in private data, so that asking again pays nothing more. The authored ladders that
 * decide what a result is worth are read here too.
 */
#include "server/functions/events/rewards.h"

#include "base/content_file.h"
#include "server/call_context.h"
#include "server/functions/function_table.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/shop/goods.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kPendingKey[] = "PendingRewards";
constexpr char kCollectedKey[] = "CollectedReward";

// Kept so that a game that lost the answer gets it again, without a second prize.
struct CollectedReward {
  // The reward's tournamentDataId. Only the reward collected last is remembered.
  std::string id;
  std::vector<OnlineRewardResult> prizes;
  SB_FIELDS(id, prizes)
};

// Pays one prize and appends what the game is to show for it.
void Grant(const CallContext& call, const EventPrizeData& prize,
           std::vector<OnlineRewardResult>& granted) {
  const int quantity = prize.prizeQuantity;
  const auto list = [&](EventPrizeType type, const auto& value, int times = 1) {
    // Adds the same entry several times over: 3 copies of a card become three entries, while 500
    // gold is one entry with the value 500.
    granted.insert(granted.end(), times, {EnumName(type), JsonText(ToJson(value))});
  };
  switch (prize.prizeType) {
    case EventPrizeType::Gems:
      call.caller.Gems().Earn(quantity);
      return list(prize.prizeType, quantity);
    case EventPrizeType::Gold:
      call.caller.Gold().Earn(quantity);
      return list(prize.prizeType, quantity);
    case EventPrizeType::IndividualCard:
      GrantCards(call, std::vector(quantity, prize.catalogItem));
      return list(prize.prizeType, prize.catalogItem, quantity);
    case EventPrizeType::Booster:
    case EventPrizeType::ArmyBooster:
      // Packs of one army are reported as plain boosters too; the army goes into GrantPacks.
      return list(EventPrizeType::Booster, GrantPacks(call.caller, ShopItemCategory::NormalBooster,
                                                      prize.boosterArmy, quantity));
    default: Refuse("That prize cannot be granted.");
  }
}

// Of the reward that the game sends only the id counts.
std::vector<OnlineRewardResult> CollectTournamentReward(CallContext& call,
                                                        const OnlineTournamentReward& asked) {
  const auto last = call.caller.PrivateData().Get<std::optional<CollectedReward>>(kCollectedKey);
  // Has to come before the search below, since a collected reward is no longer on the list and
  // would be refused.
  if (last && last->id == asked.tournamentDataId) return last->prizes;

  std::vector<OnlineTournamentReward> pending = PendingRewards(call);
  const auto reward =
      std::ranges::find(pending, asked.tournamentDataId, &OnlineTournamentReward::tournamentDataId);
  Require(reward != pending.end(), "No such reward is waiting.");
  // Takes the id from the stored reward, and the prizes below come from there as well, so nothing
  // else in the request has any effect.
  CollectedReward collected{reward->tournamentDataId};
  for (const EventPrizeData& prize : reward->prizes) Grant(call, prize, collected.prizes);
  // The iterator points into this list, so the id and the prizes are read before the erase.
  pending.erase(reward);
  call.caller.UserData().Set(kPendingKey, pending);
  call.caller.PrivateData().Set(kCollectedKey, collected);
  return collected.prizes;
}

}  // namespace

const RewardTables& AuthoredRewards() {
  static const auto tables = LoadContent<RewardTables>("events/rewards.json");
  return tables;
}

std::vector<EventPrizeData> PrizesFor(const std::vector<RewardStep>& ladder, int value) {
  // Finds the first step that lies above the value; the one before it is the highest reached. With
  // steps from 0, 3 and 7, a value of 5 stops at 7 and pays the step from 3. A value below the
  // first step pays nothing. The search relies on the rising order.
  const auto above = std::ranges::upper_bound(ladder, value, {}, &RewardStep::from);
  return above == ladder.begin() ? std::vector<EventPrizeData>{} : std::prev(above)->prizes;
}

std::vector<OnlineTournamentReward> PendingRewards(const CallContext& call) {
  return call.caller.UserData().Get<std::vector<OnlineTournamentReward>>(kPendingKey);
}

void AddPendingReward(const CallContext& call, OnlineTournamentReward reward) {
  // Replaces any id that the caller has filled in, since collecting goes by it.
  reward.tournamentDataId = NewId();
  std::vector<OnlineTournamentReward> pending = PendingRewards(call);
  pending.push_back(std::move(reward));
  call.caller.UserData().Set(kPendingKey, pending);
}

void AddRewardFunctions(FunctionTable& table) {
  table.Add("collectTournamentReward", CollectTournamentReward);
}

}  // namespace sb
