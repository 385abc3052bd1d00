// Hands out what packs, bundles, coupons and prizes hold.
#pragma once

#include <optional>

#include "protocol/backend_types.h"
#include "protocol/records/pack_box.h"

namespace sb {

struct CallContext;
struct CardFacts;

// The cards of a rarity that are in circulation; with Neutral, those of every army.
std::vector<const CardFacts*> CardsInCirculation(const CallContext& call, int rarity,
                                                 CardArmy army);

// By one of the named odds of the shop's rules.
const CardFacts& DrawCard(const CallContext& call, const std::string& odds, CardArmy army);

// Returns each card's stack as it is afterwards, once, with the copies that were added.
std::vector<InventoryItem> GrantCards(const CallContext& call,
                                      const std::vector<std::string>& cardIds);

// A boost that is running is extended.
void GrantXpBoost(const CallContext& call, int days);

// Gives the caller the item. Gems and gold, which the game adds from its own content, are listed
// only when they name a gem entry.
std::vector<GrantedPrizeData> GrantGoods(const CallContext& call, const ItemData& item);

}  // namespace sb
