// What only the back end knows of the shop: content/server/shop.json.
#pragma once

#include <array>
#include <map>

#include "protocol/records/card_rules.h"
#include "protocol/records/shop_items.h"

namespace sb {

using RarityWeights = std::array<int, 5>;

struct ShopRules {
  static constexpr int kCardsInPack = sb::kCardsInPack;

  // A slot of a pack and a random card both name one of these.
  std::map<std::string, RarityWeights> odds;
  std::array<std::string, kCardsInPack> normalPack;
  std::array<std::string, kCardsInPack> premiumPack;
  // For the last card of a box that has held no legendary one.
  std::string consolationOdds;

  // The days take turns at three cards, packs and a bundle.
  std::vector<int> dailyCardRarities;
  RarityWeights dailyCardPrices{};  // Gems.

  // Each may be redeemed once by an account. Codes are in upper case, and gems name a gem entry.
  std::map<std::string, std::vector<ItemData>> coupons;

  SB_FIELDS(odds, normalPack, premiumPack, consolationOdds, dailyCardRarities, dailyCardPrices,
            coupons)
};

const ShopRules& AuthoredShopRules();

}  // namespace sb
