#include "support/hostile_players.h"

#include <fmt/format.h>

#include <deque>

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
    ++heard;
  }

  std::optional<std::vector<std::string>> shown;
  int heard = 0;
  RelayView view;
};

// The warlord of a deck as a battle message shows it.
struct Leader {
  std::string warlordId = "knight_warlord";
  int power = 0;
  int level = 1;
};

void Show(RelayVisitor& owner, const Leader& leader, const std::vector<std::string>& ids) {
  RelayView(owner.Relay(), "Battle")
      .CallAll(kDeckDataMessage, leader.warlordId, leader.power, 0, 0, leader.level,
               std::string("Owner"), ids, 100);
}

// With the knight, and its basic cards a copy a place.
std::vector<std::string> OwnKnight(RelayVisitor& owner) {
  const auto basics = FromJson<CardCounts>(
      owner.Call("grantBasicHeroCards", BasicHeroCardsArgs{"Hold the Line"}).functionResult);
  owner.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"});
  std::vector<std::string> copies;
  for (const auto& [id, count] : basics) copies.insert(copies.end(), count, id);
  return copies;
}

// Both in a room of that name, which neither was in before.
void Meet(RelayVisitor& owner, RelayVisitor& viewer, const std::string& room, int players = 2) {
  const RoomOptions options{.maxPlayers = players};
  for (RelayVisitor* visitor : {&owner, &viewer}) {
    visitor->ReturnToLobby();
    visitor->Enters(Entering(room, options));
  }
  owner.WaitUntil([&] { return Count(owner.Relay().OtherPlayers()) == players - 1; });
}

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

std::map<std::string, bool> CheckShownWarlords(const std::string& url) {
  RelayVisitor owner(url, "warlord owner");
  RelayVisitor viewer(url, "warlord viewer");
  const std::vector<std::string> deck = DeckFrom(OwnKnight(owner), 0);
  const struct {
    const char* name;
    std::vector<Leader> shown;  // In the room, one after the other.
  } cases[] = {
      {"as owned", {{}}},
      {"at level 99", {{.level = 99}}},
      {"at level 2", {{.level = 2}}},
      {"with a power of level 12", {{.power = 2}}},
      {"not owned", {{.warlordId = "orc_warlord"}}},
      {"after another in the room", {{.warlordId = "orc_warlord"}, {}}},
      {"again as owned", {{}, {}}},
  };
  std::map<std::string, bool> checked;
  for (const auto& [name, shown] : cases) {
    Meet(owner, viewer, name);
    DeckWatcher watcher(viewer.Relay());
    for (const Leader& leader : shown) Show(owner, leader, deck);
    viewer.WaitUntil([&] { return watcher.heard == Count(shown); });
    checked[name] = IsValid(viewer, owner.Id(), deck);
  }
  return checked;
}

std::vector<bool> CheckDeckShownToMany(const std::string& url, int viewers) {
  RelayVisitor owner(url, "shown to many");
  const std::vector<std::string> deck = DeckFrom(OwnKnight(owner), 0);
  std::deque<RelayVisitor> shownTo;
  for (int i = 0; i < viewers; ++i) {
    RelayVisitor& viewer = shownTo.emplace_back(url, fmt::format("viewer {}", i));
    Meet(owner, viewer, fmt::format("shown to {}", i));
    DeckWatcher watcher(viewer.Relay());
    Show(owner, {}, deck);
    viewer.WaitUntil([&] { return watcher.heard == 1; });
  }
  std::vector<bool> checked;
  for (RelayVisitor& viewer : shownTo) checked.push_back(IsValid(viewer, owner.Id(), deck));
  return checked;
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
