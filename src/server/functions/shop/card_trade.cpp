// Crafting and selling single cards for gold. Both stop at the copies that a deck can hold: a game
// that missed the answer to a trade will ask for it again.
#include "protocol/records/card_rules.h"
#include "protocol/records/shop_calls.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/function_table.h"
#include "server/functions/shop/goods.h"
#include "server/refusal.h"

namespace sb {
namespace {

const CardFacts& Collectible(const CallContext& call, const std::string& cardId) {
  const CardFacts* card = call.Content().FindCard(cardId);
  Require(card && card->IsCollectible(), "There is no such card.");
  return *card;
}

GoldMoved BuyCard(CallContext& call, const SingleCardArgs& args) {
  const CardFacts& card = Collectible(call, args.CardId);
  const auto available = CardsInCirculation(call, card.cardRarity, card.cardArmy);
  Require(card.craftable && std::ranges::count(available, &card) > 0,
          "That card cannot be crafted.");
  Require(call.caller.Items().CopiesOf(card.uniqueId) < kMaxCopiesInDeck,
          "No deck can hold another copy.");
  const int price = kCardBuyValue.at(card.cardRarity);
  call.caller.Gold().Spend(price);
  GrantCards(call, {card.uniqueId});
  return {price};
}

// Either form of the argument.
GoldMoved SellCard(CallContext& call, const Json& args) {
  CardCounts sold = FromJson<BulkSaleArgs>(args).CardIds;
  if (args.contains("CardId")) sold = {{FromJson<SingleCardArgs>(args).CardId, 1}};

  int gold = 0;
  for (const auto& [cardId, copies] : sold) {
    const CardFacts& card = Collectible(call, cardId);
    Require(card.sellable && copies > 0, "That cannot be sold.");
    Require(copies <= call.caller.Items().CopiesOf(cardId) - kMaxCopiesInDeck,
            "Only spare copies can be sold.");
    call.caller.Items().Take(cardId, copies);
    gold += copies * kCardSellValue.at(card.cardRarity);
  }
  call.caller.Gold().Earn(gold);
  return {gold};
}

}  // namespace

void AddCardTradeFunctions(FunctionTable& table) {
  table.Add("buyCard", BuyCard);
  table.Add("sellCard", SellCard);
}

}  // namespace sb
