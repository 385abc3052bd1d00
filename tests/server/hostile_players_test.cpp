// A client of its own making reaches into other players' games, and takes from the shop what the
// game would not sell it, over the server's real socket.
#include <gmock/gmock.h>

#include "protocol/records/account_calls.h"
#include "protocol/records/shop_items.h"
#include "protocol/requests.h"
#include "support/hostile_players.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "support/test_client.h"
#include "support/tls_server.h"

namespace sb {
namespace {

using testing::IsEmpty;

std::vector<std::string> Roll(TestClient& whose, const std::string& key) {
  const TextMap data = whose.Ask(request::GetUserData{{key}});
  const auto found = data.find(key);
  return found == data.end() ? std::vector<std::string>{}
                             : FromJson<std::vector<std::string>>(ParseJson(found->second));
}

int CardCopies(TestClient& whose) {
  int total = 0;
  for (const InventoryItem& item : whose.Ask(request::GetInventory{}).items) {
    if (item.ItemClass == kCardItemClass) total += item.RemainingUses.value_or(0);
  }
  return total;
}

bool Ask(TestClient& asker, const std::string& targetId) {
  return FromJson<bool>(asker.Call("sendFriendRequest", targetId).functionResult);
}

TEST(HostilePlayers, ADeckIsCheckedOnlyAsItsOwnerShowedItToTheOneWhoAsks) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const CollectionProbes probes = ProbeCollection(server.Url());
  EXPECT_EQ(probes.answered, 0);
  EXPECT_TRUE(probes.shownDeckValid);
}

// A deck is led by the warlord that the owner's game would show: the owner's own, at no higher
// level than its experience gives, with skills of that level; and by the first that the owner
// showed in the room.
TEST(HostilePlayers, AShownDeckIsValidOnlyWithTheWarlordThatItsOwnerHas) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::map<std::string, bool> checked = CheckShownWarlords(server.Url());
  EXPECT_THAT(checked, testing::ElementsAre(
                           testing::Pair("after another in the room", false),
                           testing::Pair("again as owned", true), testing::Pair("as owned", true),
                           testing::Pair("at level 2", false), testing::Pair("at level 99", false),
                           testing::Pair("not owned", false),
                           testing::Pair("with a power of level 12", false)));
}

// An owner's deck is kept for its latest few viewers only; an honest game has one a battle.
TEST(HostilePlayers, AnOwnerMakesTheServerKeepItsDeckForAFewViewersOnly) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::vector<bool> checked = CheckDeckShownToMany(server.Url(), 10);
  EXPECT_THAT(checked,
              testing::ElementsAre(false, false, true, true, true, true, true, true, true, true));
}

TEST(HostilePlayers, TheShopSellsASpecialItemOnlyWhileItsOfferRunsAndOnlyOfTheFirstArmy) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--listen", "127.0.0.1:0", "--no-address-limits"});
  const SpecialItemSales sales = BuySpecialItems(server.Url());
  EXPECT_THAT(sales.soldOutside, IsEmpty());
  EXPECT_THAT(sales.refusedInside, IsEmpty());
}

class HostilePlayer : public testing::Test {
 protected:
  VirtualClock clock;
  TlsServer server;

  TestClient Guest(const std::string& device) {
    TestClient guest(server.Connect());
    guest.SignIn(device);
    return guest;
  }
};

// The welcome pack of a knight runs for three days; it is not begun again afterwards.
TEST_F(HostilePlayer, BuysANonRepeatableOfferOnlyInItsOneRun) {
  TestClient buyer = Guest("buyer");
  buyer.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "knight_warlord"});
  buyer.Call("redeemCoupon", std::string("SIXBANNERS"));
  const auto begin = [&] {
    const std::vector<SpecialOfferData> begun{{"Welcome pack", Clock::UtcNow().ticks, true}};
    buyer.Ask(request::UpdateUserData{{{"SpecialOffers", JsonText(ToJson(begun))}}});
  };
  const request::PurchaseItem premium{"2", "MainStore", "WelcomeKnightPremium", kGemsCurrency, 240};

  begin();
  clock.Advance(std::chrono::hours(71));
  buyer.SignIn("buyer");
  EXPECT_EQ(buyer.CodeOf(premium), BackendErrorCode::Success);
  clock.Advance(std::chrono::hours(1) + std::chrono::minutes(1));
  buyer.SignIn("buyer");
  EXPECT_EQ(buyer.CodeOf(premium), BackendErrorCode::NotFound) << "the offer has run out";
  begin();
  EXPECT_EQ(buyer.CodeOf(premium), BackendErrorCode::NotFound) << "and never runs again";
}

// A first warlord may be chosen again until it is granted; its basic cards are granted once.
TEST_F(HostilePlayer, GainsTheBasicCardsOfOneWarlordOnly) {
  TestClient guest = Guest("collector");
  for (const char* deck : {"Hold the Line", "First Blood", "Stampede"}) {
    EXPECT_FALSE(guest.Call("grantBasicHeroCards", BasicHeroCardsArgs{deck}).error);
  }
  EXPECT_EQ(CardCopies(guest), 50);
  EXPECT_FALSE(guest.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "orc_warlord"}).error);
  for (const char* deck : {"Hold the Line", "First Blood", "Stampede"}) {
    guest.Call("grantBasicHeroCards", BasicHeroCardsArgs{deck});
  }
  EXPECT_EQ(CardCopies(guest), 50);

  TestClient changedMind = Guest("changed mind");
  changedMind.Call("grantBasicHeroCards", BasicHeroCardsArgs{"Hold the Line"});
  EXPECT_FALSE(
      changedMind.Call("grantNewWarlord", NewWarlordArgs{.WarlordId = "orc_warlord"}).error);
  EXPECT_FALSE(changedMind.Call("grantBasicHeroCards", BasicHeroCardsArgs{"Stampede"}).error);
  EXPECT_EQ(CardCopies(changedMind), 50);
}

// Six accounts of one address send ten requests each.
TEST_F(HostilePlayer, SendsFiftyFriendRequestsADayFromOneAddress) {
  std::vector<TestClient> victims;
  for (int i = 0; i < 10; ++i) victims.push_back(Guest(fmt::format("victim {}", i)));
  int recorded = 0;
  for (int i = 0; i < 6; ++i) {
    TestClient sender = Guest(fmt::format("sender {}", i));
    for (TestClient& victim : victims) recorded += Ask(sender, victim.Id());
  }
  EXPECT_EQ(recorded, 50);
  clock.Advance(std::chrono::days(1));
  TestClient sender = Guest("sender 0");
  EXPECT_TRUE(Ask(sender, Guest("victim of the next day").Id()));
}

TEST(HostilePlayers, AFullListOfFriendRequestsTakesTheNewestAndOneSenderReachesTenADay) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--listen", "127.0.0.1:0", "--no-address-limits"});
  TestClient victim(Connection::Remote(server.Url()));
  victim.SignIn("flooded");
  std::vector<std::string> flooders;
  for (int i = 0; i < 100; ++i) {
    TestClient flooder(Connection::Remote(server.Url()));
    flooders.push_back(flooder.SignIn(fmt::format("flooder {}", i)));
    ASSERT_TRUE(Ask(flooder, victim.Id()));
  }
  TestClient friendly(Connection::Remote(server.Url()));
  friendly.SignIn("a real friend");
  EXPECT_TRUE(Ask(friendly, victim.Id()));
  const std::vector<std::string> waiting = Roll(victim, "pendingFriendsRequest");
  EXPECT_EQ(Count(waiting), 100);
  EXPECT_EQ(waiting.back(), friendly.Id());
  TestClient first(Connection::Remote(server.Url()));
  first.SignIn("flooder 0");
  EXPECT_THAT(Roll(first, "friendsRequestsSent"), IsEmpty()) << "pushed out, it may ask again";

  int reached = 0;
  for (int i = 0; i < 15; ++i) reached += Ask(friendly, flooders[i]);
  EXPECT_EQ(reached, 9) << "one was the victim";
}

}  // namespace
}  // namespace sb
