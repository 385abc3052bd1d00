#include "support/hostile_players.h"

#include <fmt/format.h>

#include "net/relay_view.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/card_rules.h"
#include "protocol/records/shop_calls.h"
#include "protocol/records/shop_items.h"
#include "protocol/requests.h"
#include "support/relay_visitor.h"

namespace sb {
namespace {

// The deck of a battle message, as the opponent's game receives it.
struct DeckWatcher {
  explicit DeckWatcher(RelayClient& relay) : view(relay, "Battle") {
    view.On(kDeckDataMessage, this, &DeckWatcher::Receive);
  }
  void Receive(const std::string&, int, int, int, int, const std::string&,
               const std::vector<std::string>& ids, int) {
    shown = ids;
  }

  std::optional<std::vector<std::string>> shown;
  RelayView view;
};

// Thirty of the cards, from the given one on.
std::vector<std::string> DeckFrom(const std::vector<std::string>& copies, int first) {
  return {copies.begin() + first, copies.begin() + first + kDeckSize};
}

bool IsValid(TestClient& asker, const std::string& ownerId, const std::vector<std::string>& ids) {
  AnnouncedDeck deck;
  for (const std::string& id : ids) ++deck.Cards[id];
  return FromJson<bool>(
      asker.Call("validateDeck", ValidateDeckArgs{ownerId, JsonText(ToJson(deck))}).functionResult);
}

}  // namespace

CollectionProbes ProbeCollection(const std::string& url) {
  RelayVisitor victim(url, "collection victim");
  RelayVisitor opponent(url, "collection opponent");
  TestClient stranger(Connection::Remote(url));
  stranger.SignIn("collection stranger");

  const auto basics = FromJson<CardCounts>(
      victim.Call("grantBasicHeroCards", BasicHeroCardsArgs{"Hold the Line"}).functionResult);
  victim.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"});
  std::vector<std::string> copies;
  for (const auto& [id, count] : basics) copies.insert(copies.end(), count, id);

  const RoomOptions room{.maxPlayers = 2};
  victim.Enters([&](RelayClient& relay) { return relay.JoinOrCreateRoom("a battle", room); });
  opponent.Enters([&](RelayClient& relay) { return relay.JoinOrCreateRoom("a battle", room); });
  DeckWatcher watcher(opponent.Relay());
  RelayView victimsView(victim.Relay(), "Battle");
  const std::vector<std::string> shown = DeckFrom(copies, 0);
  victimsView.CallAll(kDeckDataMessage, std::string("knight_warlord"), 0, 0, 0, 1,
                      std::string("Victim"), shown, 100);
  opponent.WaitUntil([&] { return watcher.shown.has_value(); });

  CollectionProbes probes{.shownDeckValid = IsValid(opponent, victim.Id(), *watcher.shown)};
  for (int first = 0; first + kDeckSize <= Count(copies); ++first) {
    const std::vector<std::string> probe = DeckFrom(copies, first);
    probes.answered += IsValid(stranger, victim.Id(), probe);
    if (first > 0) probes.answered += IsValid(opponent, victim.Id(), probe);
  }
  return probes;
}

SpecialItemSales BuySpecialItems(const std::string& url) {
  std::vector<SpecialOfferData> begun;
  for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
    begun.push_back({offer.collectionId, Clock::UtcNow().ticks, true});
  }
  SpecialItemSales sales;
  int guests = 0;
  for (const ShopItemCollection& offer : AuthoredShop().specialShopItems) {
    for (const ShopItem& item : offer.itemCollection) {
      for (const bool hasBegun : {false, true}) {
        TestClient guest(Connection::Remote(url));
        guest.SignIn(fmt::format("special buyer {}", ++guests));
        guest.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"});
        guest.Call("redeemCoupon", std::string("SIXBANNERS"));  // For the gems.
        if (hasBegun) {
          guest.Ask(request::UpdateUserData{{{"SpecialOffers", JsonText(ToJson(begun))}}});
        }
        const bool bundle = !item.bundleItems.empty();
        const request::PurchaseItem purchase{
            .catalogVersion = "2",
            .storeId = bundle ? "" : "MainStore",
            .itemId = bundle ? item.inAppPurchaseId : item.itemName,
            .currency = kGemsCurrency,
            .price = item.gemsPrice};
        const bool sold = guest.CodeOf(purchase) == BackendErrorCode::Success;
        const bool shown =
            hasBegun && (!offer.filterByInitialArmy || item.itemData.itemArmy == CardArmy::Knight);
        const std::string what = fmt::format("{}{}", item.itemName, hasBegun ? "" : " unbegun");
        if (sold && !shown) sales.soldOutside.push_back(what);
        if (!sold && shown) sales.refusedInside.push_back(what);
      }
    }
  }
  return sales;
}

}  // namespace sb
