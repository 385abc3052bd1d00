#include "server/functions/shop/special_offers.h"

#include "protocol/records/shop_items.h"
#include "server/call_context.h"
#include "server/content/server_content.h"

namespace sb {
namespace {

constexpr char kOffersKey[] = "SpecialOffers";
constexpr char kRunsKey[] = "SpecialOfferRuns";

// The latest run of an offer, as the back end saw it begin.
struct OfferRun {
  std::int64_t startTicks = 0;  // Never later than the back end first saw it.
  std::int64_t gameTicks = 0;   // The beginning as the game told it.
  SB_FIELDS(startTicks, gameTicks)
};

using OfferRuns = std::map<std::string, OfferRun>;

// The game ends an offer once its whole minutes left are below 0.
DateTime EndOf(const ShopItemCollection& offer, const OfferRun& run) {
  return DateTime{run.startTicks} + std::chrono::minutes(offer.minutesLeft + 1);
}

std::vector<SpecialOfferData> BegunInTheGame(const CallContext& call) {
  const auto stored = call.caller.UserData().Text(kOffersKey);
  const auto records =
      stored ? TryFromJsonText<std::vector<SpecialOfferData>>(*stored) : std::nullopt;
  return records.value_or(std::vector<SpecialOfferData>{});
}

// A game that says it began an offer later than now began it now. A non-repeatable offer runs
// once; another may run again once its run has ended.
OfferRuns RunsNotedNow(const CallContext& call) {
  const DataBag data = call.caller.PrivateData();
  OfferRuns runs = data.Get<OfferRuns>(kRunsKey);
  bool changed = false;
  for (const SpecialOfferData& record : BegunInTheGame(call)) {
    const auto& offers = AuthoredShop().specialShopItems;
    const auto offer = std::ranges::find(offers, record.id, &ShopItemCollection::collectionId);
    if (offer == offers.end() || !record.available) continue;
    const OfferRun begun{std::min(record.startedTicks, call.now.ticks), record.startedTicks};
    const auto run = runs.find(record.id);
    const bool again = run != runs.end() && offer->repeatableOffer &&
                       record.startedTicks != run->second.gameTicks &&
                       DateTime{begun.startTicks} >= EndOf(*offer, run->second);
    if (run != runs.end() && !again) continue;
    runs[record.id] = begun;
    changed = true;
  }
  if (changed) data.Set(kRunsKey, runs);
  return runs;
}

CardArmy FirstArmy(const CallContext& call) {
  const std::vector<Character> warlords = call.caller.Characters();
  const CardFacts* first =
      warlords.empty() ? nullptr : call.Content().FindCard(warlords.front().name);
  return first ? first->cardArmy : CardArmy::Neutral;
}

}  // namespace

void NoteSpecialOffersBegun(const CallContext& call) { RunsNotedNow(call); }

bool IsOnOfferTo(const CallContext& call, const ShopItemCollection& offer, const ShopItem& item) {
  const OfferRuns runs = RunsNotedNow(call);
  const auto run = runs.find(offer.collectionId);
  if (run == runs.end() || call.now >= EndOf(offer, run->second)) return false;
  return !offer.filterByInitialArmy || item.itemData.itemArmy == FirstArmy(call);
}

}  // namespace sb
