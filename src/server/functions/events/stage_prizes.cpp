/*
 * Opens the chest of an event's stage. OnEventStageCompleted checks that the run stands at that
 * chest, grants the prize, moves the run on and stores the request with its answer for a repeat.
 * Only the chest opened last is stored, and ForgetOpenedChest drops it when a new run is paid for.
 * A warlord's chest does not move the run on here; DescribeEvents does that at a later sign-in,
 * when HasTakenItsWarlord says so.
 */
#include "server/functions/events/stage_prizes.h"

#include "protocol/records/event_calls.h"
#include "protocol/records/event_progress.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/events/event_run.h"
#include "server/functions/function_table.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/shop/goods.h"
#include "server/functions/warlords.h"
#include "server/refusal.h"

namespace sb {
namespace {

constexpr char kOpenedChestKey[] = "OpenedChest";

// Kept so that a game that lost the answer gets it again, without a second prize.
struct OpenedChest {
  PrizeStageArgs chest;
  PrizeStageResult answer;
  SB_FIELDS(chest, answer)
};

// Null as well when no run is going, so callers need not look at the stage first.
const EventPrizeData* WaitingPrize(const EventRun& run) {
  return run.Stage() ? run.Stage()->GetEventPrizeData() : nullptr;
}

// A mine that the player already has is returned as it is, and no second one is added.
Json GrantMine(const Player& player, const std::string& mineId) {
  const std::optional<InventoryItem> owned = player.Items().Find(mineId);
  return ToJson(
      owned ? *owned : player.Items().AddInstance({.ItemClass = kMineItemClass, .ItemId = mineId}));
}

Json GrantDrawnCards(const CallContext& call, const EventPrizeData& prize) {
  std::vector<InventoryItem> cards;
  for (int i = 0; i < prize.prizeQuantity; ++i) {
    // One id goes in at a time, so the front item is the card just drawn. Each card is granted
    // before the next is drawn.
    cards.push_back(
        GrantCards(call, {DrawCard(call, prize.catalogItem, prize.boosterArmy).uniqueId}).front());
  }
  return ToJson(cards);
}

// The shape of the answer depends on the prize: an amount for gems, gold and boosts, a card's id,
// the items for packs, drawn cards and mines, and the army's name for a warlord.
Json Grant(const CallContext& call, const EventPrizeData& prize) {
  const Player& player = call.caller;
  const int quantity = prize.prizeQuantity;
  switch (prize.prizeType) {
    case EventPrizeType::Booster:
    case EventPrizeType::ArmyBooster:
      return ToJson(
          GrantPacks(player, ShopItemCategory::NormalBooster, prize.boosterArmy, quantity));
    case EventPrizeType::Gems: player.Gems().Earn(quantity); return quantity;
    case EventPrizeType::Gold: player.Gold().Earn(quantity); return quantity;
    case EventPrizeType::XpBoost: GrantXpBoost(call, quantity); return quantity;
    case EventPrizeType::IndividualCard: {
      const auto firstArmy =
          ParseEnum<CardArmy>(player.UserData().Text("initialArmy").value_or(""));
      // The card may differ with the army that the player began with; if that cannot be read,
      // Neutral stands in.
      const std::string& cardId = prize.GetArmyCatalogItem(firstArmy.value_or(CardArmy::Neutral));
      GrantCards(call, std::vector(quantity, cardId));
      return cardId;
    }
    case EventPrizeType::RandomCard: return GrantDrawnCards(call, prize);
    case EventPrizeType::MineUnlock: return GrantMine(player, prize.catalogItem);
    case EventPrizeType::WarlordUnlock:
      EarnWarlord(player, prize.catalogItem);
      return EnumName(prize.boosterArmy);
    default: Refuse("That prize cannot be granted.");
  }
}

PrizeStageResult OnEventStageCompleted(CallContext& call, const PrizeStageArgs& chest) {
  const auto last = call.caller.PrivateData().Get<OpenedChest>(kOpenedChestKey);
  // Asked before the run is looked at, because by now it has usually moved past this chest and the
  // check below would refuse the repeat.
  if (last.chest.eventId == chest.eventId && last.chest.stageIndex == chest.stageIndex)
    return last.answer;

  EventRun run(call, chest.eventId);
  const EventPrizeData* prize = WaitingPrize(run);
  // The index must be that of the current stage, so a chest can be opened neither ahead of its
  // turn nor after it.
  Require(prize && run.record.CurrentStage == chest.stageIndex, "No chest is waiting there.");
  const PrizeStageResult answer{Grant(call, *prize)};
  if (prize->prizeType != EventPrizeType::WarlordUnlock) AdvanceStage(run.event, run.record);
  run.Save();
  // Stored after the grant and the saved run, so a refusal further up leaves no answer behind.
  call.caller.PrivateData().Set(kOpenedChestKey, OpenedChest{chest, answer});
  return answer;
}

}  // namespace

// False for a stage with any other prize, even if the player has the warlord in question.
bool HasTakenItsWarlord(const CallContext& call, const EventRun& run) {
  const EventPrizeData* prize = WaitingPrize(run);
  return prize && prize->prizeType == EventPrizeType::WarlordUnlock &&
         FindWarlord(call.caller, prize->catalogItem);
}

void ForgetOpenedChest(const CallContext& call) {
  call.caller.PrivateData().Remove(kOpenedChestKey);
}

void AddStagePrizeFunctions(FunctionTable& table) {
  table.Add("onEventStageCompleted", OnEventStageCompleted);
}

}  // namespace sb
