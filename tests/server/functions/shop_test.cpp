/*
 * Buys, opens and trades through the server's shop functions, then checks the authored shop data
 * that those functions rely on. The first fixture works on a player with plenty of gems: purchases
 * go through the store requests, and a separate call turns a paid bundle into goods. The second
 * needs no server or player and walks the authored lists, so a mistake in the content fails here
 * with the item's name.
 */
#include <gmock/gmock.h>

#include <set>

#include "protocol/records/card_rules.h"
#include "protocol/records/shop_calls.h"
#include "protocol/records/shop_items.h"
#include "server/content/server_content.h"
#include "server/functions/pack_boxes.h"
#include "server/functions/shop/shop_rules.h"
#include "support/function_test.h"

namespace sb {
namespace {

class BackendShop : public FunctionTest {
 protected:
  // Enough gems that a purchase is decided by price and limits and not by a short balance.
  BackendShop() { player.Gems().Earn(100'000); }

  std::vector<StoreItem> Shelf(const std::string& store) {
    return client.Ask(request::GetStoreItems{.storeId = store});
  }
  // A discount makes the client offer less than the listed price, which is how a test provokes
  // PriceChanged. The item must have a price in gems, since at() throws without one.
  BackendErrorCode Buy(const std::string& store, const StoreItem& item, int discount = 0) {
    return client.CodeOf(request::PurchaseItem{.storeId = store,
                                               .itemId = item.itemId,
                                               .currency = kGemsCurrency,
                                               .price = item.prices.at(kGemsCurrency) - discount});
  }
  // Opening takes two steps: openBooster exchanges one slot of the box for a pack's id, and
  // unlocking that pack yields the cards as stacks.
  std::vector<const CardFacts*> OpenPack(const PackBoxData& box, int slot) {
    const auto packId = Result<std::string>("openBooster", OpenBoosterArgs{box.itemID, slot});
    std::vector<const CardFacts*> cards;
    for (const InventoryItem& stack :
         client.Ask(request::UnlockContainer{.containerItemId = packId})) {
      // RemainingUses is the whole stack after the grant, while UsesIncrementedBy is what this
      // pack added to it.
      EXPECT_EQ(stack.RemainingUses, player.Items().CopiesOf(stack.ItemId));
      // Adds one entry per copy, so a stack that grew by 2 gives two entries and the caller's
      // count of five means cards, not different cards.
      cards.insert(cards.end(), *stack.UsesIncrementedBy,
                   ServerContent::Shipped().FindCard(stack.ItemId));
    }
    return cards;
  }
  // Counts neutral normal packs alone; packs of another army or category do not show up here.
  int Packs() {
    return player.Items().CopiesOf(PackItemId(ShopItemCategory::NormalBooster, CardArmy::Neutral));
  }
};

TEST_F(BackendShop, EveryPackHoldsFiveCardsOfItsArmyAndEveryBoxALegendary) {
  for (const auto& [category, army] : PackKinds()) {
    const PackBoxData box = *GrantPacks(player, category, army, PackBoxData::kSlots).boxData;
    // Kept across all slots, because the legendary is promised per box and a single pack may well
    // lack one.
    int highestRarity = 0;
    for (int slot = 0; slot < PackBoxData::kSlots; ++slot) {
      const auto cards = OpenPack(box, slot);
      ASSERT_EQ(Count(cards), 5);
      for (const CardFacts* card : cards) {
        // A neutral pack may hold cards of any army; the others must keep to their own.
        EXPECT_TRUE(army == CardArmy::Neutral || card->cardArmy == army);
        highestRarity = std::max(highestRarity, card->cardRarity);
      }
    }
    EXPECT_GE(highestRarity, 3) << box.itemID;
    // The box is used up by now, and asking for its first slot again must not give a second pack.
    EXPECT_TRUE(Refuses("openBooster", OpenBoosterArgs{box.itemID, 0}));
  }
}

TEST_F(BackendShop, EachDaysDealSellsOnceAndOnlyAtItsPrice) {
  for (int day = 0; day < 9; ++day) {
    const std::vector<StoreItem> deal = Shelf(Catalogue::kDailyStore);
    ASSERT_THAT(deal, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(3))));
    const int gems = player.Gems().Balance();
    // One gem short is refused, and the failed try must not use up the day's purchase, as the next
    // line buys the same item.
    EXPECT_EQ(Buy(Catalogue::kDailyStore, deal.front(), 1), BackendErrorCode::PriceChanged);
    EXPECT_EQ(Buy(Catalogue::kDailyStore, deal.front()), BackendErrorCode::Success);
    // The limit covers the whole deal and not each item: after the first is bought the last is
    // refused too, also when the deal holds a single item and both are the same.
    EXPECT_EQ(Buy(Catalogue::kDailyStore, deal.back()), BackendErrorCode::LimitReached);
    EXPECT_EQ(player.Gems().Balance(), gems - deal.front().prices.at(kGemsCurrency));
    Wait(std::chrono::days(1));
  }
}

TEST_F(BackendShop, ABundleIsGrantedOncePaidAndAtTheLatestAtTheNextSignIn) {
  const BundleArgs bundle{"FirstMuster"};
  // Marks the introductory offer as begun, stamped with the current time, before its shelf is
  // read.
  const std::vector<SpecialOfferData> begun{{"Introductory bundle", Clock::UtcNow().ticks, true}};
  client.Ask(request::UpdateUserData{{{"SpecialOffers", JsonText(ToJson(begun))}}});
  // Nothing has been paid for yet. Afterwards one payment is good for exactly one grant.
  EXPECT_TRUE(Refuses("onBundlePurchased", bundle));
  ASSERT_EQ(Buy("", Shelf("").front()), BackendErrorCode::Success);
  EXPECT_FALSE(Refuses("onBundlePurchased", bundle));
  EXPECT_TRUE(Refuses("onBundlePurchased", bundle));
  const int packsInBundle = Packs();

  // This second payment is never claimed by a successful call. After the wait the claim is
  // refused, yet the packs have doubled, so the goods were handed over without it.
  ASSERT_EQ(Buy("", Shelf("").front()), BackendErrorCode::Success);
  Wait(std::chrono::minutes(1));
  EXPECT_TRUE(Refuses("onBundlePurchased", bundle));
  EXPECT_EQ(Packs(), 2 * packsInBundle);
}

TEST_F(BackendShop, ACouponWorksOnceHoweverItIsTyped) {
  EXPECT_TRUE(Refuses("redeemCoupon", "nonsense"));
  // Spaces around the code and the case of its letters do not matter, so the next line is the same
  // coupon again and is refused. The two packs counted below come from a single use.
  EXPECT_FALSE(Refuses("redeemCoupon", " sixBanners "));
  EXPECT_TRUE(Refuses("redeemCoupon", "SIXBANNERS"));
  EXPECT_EQ(Packs(), 2);
}

TEST_F(BackendShop, TradesAreWholeOrNothing) {
  const auto& cards = ServerContent::Shipped().cards;
  const std::string id = std::ranges::find_if(cards, [](const CardFacts& card) {
                           return card.IsCollectible() && card.cardRarity == 2;
                         })->uniqueId;
  EXPECT_TRUE(Refuses("buyCard", SingleCardArgs{id}));
  // Earns exactly the price of a card of rarity 2, so the refusal above and the success below
  // differ only by this gold.
  player.Gold().Earn(kCardBuyValue[2]);
  EXPECT_EQ(Result<GoldMoved>("buyCard", SingleCardArgs{id}).Gold, kCardBuyValue[2]);

  // Comes on top of the card just bought, so the player holds one copy more than a deck can use,
  // and just that one may be sold.
  player.Items().Add(kCardItemClass, id, kMaxCopiesInDeck);
  // Selling two would cut into the deck's copies, a negative count is no sale, and the unknown
  // "zzz" must sink the valid card listed with it. Had any of these sold a copy, the single sale
  // below would have no spare left.
  for (const CardCounts& sale :
       {CardCounts{{id, 2}}, CardCounts{{id, -1}}, CardCounts{{id, 1}, {"zzz", 1}}}) {
    EXPECT_TRUE(Refuses("sellCard", BulkSaleArgs{sale}));
  }
  EXPECT_EQ(Result<GoldMoved>("sellCard", SingleCardArgs{id}).Gold, kCardSellValue[2]);
  EXPECT_EQ(player.Items().CopiesOf(id), kMaxCopiesInDeck);
}

// What the counter, the boxes and the purchase code take for granted of the authored shop.
class ShopCatalogue : public testing::Test {
 protected:
  // Gathers bundles from their own shelf and from the special offers, where an item counts as a
  // bundle if it has bundleItems. The pointers refer to the authored shop's own items, so
  // AuthoredShop() must keep returning the same lasting object.
  static std::vector<const ShopItem*> Bundles() {
    std::vector<const ShopItem*> bundles;
    for (const ShopItem& item : AuthoredShop().bundleShopItems.itemCollection)
      bundles.push_back(&item);
    for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
      for (const ShopItem& item : offer.itemCollection) {
        if (!item.bundleItems.empty()) bundles.push_back(&item);
      }
    }
    return bundles;
  }

  // Every single thing that a purchase, a bundle or a coupon may hand over.
  static std::vector<ItemData> Goods() {
    std::vector<ItemData> goods;
    for (const ShopItem& item : AuthoredShop().boosterShopItems.itemCollection)
      goods.push_back(item.itemData);
    for (const ShopItem& item : AuthoredShop().dailyBoosterItems) goods.push_back(item.itemData);
    for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
      for (const ShopItem& item : offer.itemCollection) {
        // A bundle's own itemData is left out here; its contents are added below through
        // Bundles(), which also covers the bundles in special offers.
        if (item.bundleItems.empty()) goods.push_back(item.itemData);
      }
    }
    for (const ShopItem* bundle : Bundles())
      std::ranges::copy(bundle->bundleItems, back_inserter(goods));
    for (const auto& [code, items] : AuthoredShopRules().coupons)
      std::ranges::copy(items, back_inserter(goods));
    return goods;
  }

  // Takes the armies from the starter warlords in the shipped cards, so a new starter is covered
  // without a change here. Two starters of one army would merely repeat a check.
  static std::vector<CardArmy> StarterArmies() {
    std::vector<CardArmy> armies;
    for (const CardFacts& card : ServerContent::Shipped().cards) {
      if (card.IsWarlord() && card.starterHero) armies.push_back(card.cardArmy);
    }
    return armies;
  }
};

TEST_F(ShopCatalogue, FillsNoMoreSlotsThanTheCounterHas) {
  constexpr int kSlots = 3;
  EXPECT_LE(AuthoredShop().boosterShopItems.GetNumOfItems(), kSlots);
  for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
    for (const CardArmy army : StarterArmies()) {
      // Counts what a player of this army would see. An offer of four items, two for each of two
      // armies, shows 2 if it filters by army and passes, but shows 4 if it does not and fails.
      const auto shown = std::ranges::count_if(offer.itemCollection, [&](const ShopItem& item) {
        return !offer.filterByInitialArmy || item.itemData.itemArmy == army;
      });
      // The lower bound matters too: a filtered offer with nothing for one starter army would show
      // that player an empty counter.
      EXPECT_THAT(shown, testing::AllOf(testing::Ge(1), testing::Le(kSlots)))
          << offer.collectionId << " for army " << static_cast<int>(army);
    }
  }
  for (const ShopItem* bundle : Bundles()) {
    EXPECT_THAT(bundle->bundleItems,
                testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(kSlots))))
        << bundle->itemName;
    EXPECT_FALSE(bundle->inAppPurchaseId.empty()) << bundle->itemName;
  }
}

TEST_F(ShopCatalogue, NamesEachThingOnceAndGivesOnlyWhatTheGameCanCount) {
  // The shop finds its items by name.
  std::vector<const std::vector<ShopItem>*> lists{
      &AuthoredShop().gemsShopItems.itemCollection, &AuthoredShop().boosterShopItems.itemCollection,
      &AuthoredShop().dailyBoosterItems, &AuthoredShop().bundleShopItems.itemCollection};
  for (const ShopItemCollection& offer : AuthoredShop().specialShopItems)
    lists.push_back(&offer.itemCollection);
  std::set<std::string> names;
  // One set serves all the lists, so a name used on two different shelves fails just like one
  // repeated on the same shelf.
  for (const auto* list : lists) {
    for (const ShopItem& item : *list)
      EXPECT_TRUE(names.insert(item.itemName).second) << item.itemName;
  }
  for (const ShopItem& item : AuthoredShop().boosterShopItems.itemCollection)
    EXPECT_TRUE(item.itemData.isBooster()) << item.itemName;

  // PackKinds() is also what the box test above goes through, so a pack that passes here is of a
  // kind whose boxes are opened and checked there.
  const auto kinds = PackKinds();
  for (const ItemData& goods : Goods()) {
    if (goods.isBooster()) {
      EXPECT_TRUE(std::ranges::count(kinds, std::pair{goods.itemCategory, goods.itemArmy}))
          << "no box holds " << goods.packBoxId();
      // A pack's item id must not double as the name of something in the shop.
      EXPECT_FALSE(names.contains(PackItemId(goods.itemCategory, goods.itemArmy)));
    }
  }
  // The game adds a bundle's own gems and gold itself, so the back end must not list them again.
  for (const ShopItem* bundle : Bundles()) {
    for (const ItemData& entry : bundle->bundleItems) {
      if (entry.itemCategory == ShopItemCategory::Gems) EXPECT_TRUE(entry.catalogId.empty());
    }
  }
  // Boosts and random cards only come inside something else.
  for (const auto* list : lists) {
    for (const ShopItem& item : *list) {
      // Bundles are passed over because they may contain boosts and random cards; the rule is for
      // items sold by themselves.
      if (!item.bundleItems.empty()) continue;
      EXPECT_NE(item.itemData.itemCategory, ShopItemCategory::XpBoost) << item.itemName;
      EXPECT_NE(item.itemData.itemCategory, ShopItemCategory::RandomCard) << item.itemName;
    }
  }
}

}  // namespace
}  // namespace sb
