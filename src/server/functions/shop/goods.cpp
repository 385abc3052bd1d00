/*
 * Turns an authored item into what the player receives: packs, currency, cards or an experience
 * boost. GrantGoods chooses by category and returns the entries to report. Random cards are drawn
 * first, by rarity weight among the cards in circulation, and then take the same path as named
 * cards through GrantCards, which gathers repeated ids into one addition to the inventory.
 */
#include "server/functions/shop/goods.h"

#include <numeric>

#include "base/random.h"
#include "protocol/records/shop_calls.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/progress_rules.h"
#include "server/functions/shop/shop_rules.h"
#include "server/refusal.h"

namespace sb {
namespace {

std::vector<GrantedPrizeData> GrantListedCards(const CallContext& call,
                                               const std::vector<std::string>& cardIds) {
  std::vector<GrantedPrizeData> listed;
  for (const InventoryItem& stack : GrantCards(call, cardIds)) {
    // UsesIncrementedBy can be dereferenced because GrantCards sets it on every stack it returns.
    listed.push_back({kCardItemClass, stack.ItemId, *stack.UsesIncrementedBy});
  }
  return listed;
}

}  // namespace

// The pointers lead into the content's own list, so they last no longer than it does, and BuyCard
// can look for a card by its address.
std::vector<const CardFacts*> CardsInCirculation(const CallContext& call, int rarity,
                                                 CardArmy army) {
  std::vector<const CardFacts*> cards;
  for (const CardFacts& card : call.Content().cards) {
    // Neutral as the army asked for admits every army, while any other army leaves the neutral
    // cards out.
    if (card.IsCollectible() && card.cardRarity == rarity &&
        static_cast<int>(card.expansionPack) <= AuthoredProgressRules().activeExpansions &&
        (army == CardArmy::Neutral || card.cardArmy == army)) {
      cards.push_back(&card);
    }
  }
  return cards;
}

const CardFacts& DrawCard(const CallContext& call, const std::string& odds, CardArmy army) {
  // A copy, as weights are set to 0 below for rarities that have no card to give.
  RarityWeights weights = AuthoredShopRules().odds.at(odds);
  for (int rarity = 0; rarity < Count(weights); ++rarity) {
    if (CardsInCirculation(call, rarity, army).empty()) weights[rarity] = 0;
  }
  int roll = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (int rarity = 0; rarity < Count(weights); ++rarity) {
    // With weights 70, 20 and 10, a roll of 75 drops to 5 and then to -15, so rarity 1 is drawn. A
    // weight of 0 cannot turn the roll negative, so the list picked from is not empty.
    if ((roll -= weights[rarity]) >= 0) continue;
    const auto cards = CardsInCirculation(call, rarity, army);
    return *Random::Pick(cards);
  }
  // Reached when every weight is 0, as when no rarity has a card for this army.
  Refuse("No such card is in circulation.");
}

std::vector<InventoryItem> GrantCards(const CallContext& call,
                                      const std::vector<std::string>& cardIds) {
  std::vector<InventoryItem> stacks;
  for (const std::string& id : cardIds) {
    // Each id is handled at its first appearance with all its copies: a, b, a adds two of a and
    // one of b.
    if (std::ranges::count(stacks, id, &InventoryItem::ItemId) > 0) continue;
    const CardFacts* card = call.Content().FindCard(id);
    Require(card && card->IsCollectible(), "There is no such card.");
    const auto copies = static_cast<int>(std::ranges::count(cardIds, id));
    stacks.push_back(call.caller.Items().Add(kCardItemClass, id, copies));
    // Records what this grant added, apart from the stack's total.
    stacks.back().UsesIncrementedBy = copies;
  }
  return stacks;
}

void GrantXpBoost(const CallContext& call, int days) {
  const Inventory items = call.caller.Items();
  const std::chrono::days extra(days);
  if (std::optional<InventoryItem> running = items.Find(kXpBoostItemClass)) {
    // Extends from the present end, not from now: 2 days left and 3 more make 5. A boost without
    // an end is counted from now.
    running->Expiration = running->Expiration.value_or(call.now) + extra;
    return items.Update(*running);
  }
  items.AddInstance({.ItemClass = kXpBoostItemClass,
                     .ItemId = kXpBoostItemClass,
                     .Expiration = call.now + extra});
}

std::vector<GrantedPrizeData> GrantGoods(const CallContext& call, const ItemData& item) {
  using enum ShopItemCategory;
  const int quantity = item.itemQuantity;
  switch (item.itemCategory) {
    case NormalBooster:
    case PremiumBooster:
      return {{kBoosterItemClass, PackItemId(item.itemCategory, item.itemArmy), quantity,
               GrantPacks(call.caller, item.itemCategory, item.itemArmy, quantity)}};
    case Gems:
      call.caller.Gems().Earn(quantity);
      // The gems are credited either way; without a catalogue id there is just no entry to report.
      if (item.catalogId.empty()) return {};
      return {{kGemsItemClass, item.catalogId, quantity}};
    case Gold: call.caller.Gold().Earn(quantity); return {};
    // Repeats the one id quantity times, which GrantCards gathers into a single entry.
    case IndividualCards: return GrantListedCards(call, std::vector(quantity, item.catalogId));
    case RandomCard: {
      std::vector<std::string> drawn(quantity);
      // Here catalogId names a table of odds, not a card. Each draw is independent, so the same
      // card can come up more than once.
      for (std::string& id : drawn) id = DrawCard(call, item.catalogId, item.itemArmy).uniqueId;
      return GrantListedCards(call, drawn);
    }
    case XpBoost:
      GrantXpBoost(call, quantity);
      return {{kXpBoostItemClass, kXpBoostItemClass, quantity}};
    // Any other category is refused, so authored contents must keep to those above.
    default: Refuse("That cannot be granted.");
  }
}

}  // namespace sb
