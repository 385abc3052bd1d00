/*
 * Runs a small set of server rules through a client and checks both the answers and what the
 * player holds afterwards. The fixture passes two functions, one store and one container to
 * FunctionTest and empties both purses, so the balances in the tests follow from what they earn
 * and spend. Requests mostly go through the client, but the batch test serves a list of wire
 * requests with a Backend of its own. The last test uses the plain FunctionTest, because it needs
 * the shipped content in place of these rules.
 */
#include "server/backend.h"

#include "protocol/records/shop_items.h"
#include "server/content/server_content.h"
#include "server/functions/function_table.h"
#include "support/function_test.h"
#include "support/log_capture.h"

namespace sb {
namespace {

using enum BackendErrorCode;
using namespace request;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The gold is paid and the log line written before the gems are charged, so a refusal comes with
// changes already made. With 25 gems, 2 gold cost 20 and leave 5; 1 more would cost 10 and is
// refused.
int Exchange10For1(CallContext& call, int gold) {
  call.logs.push_back("version " + call.clientVersion);
  call.caller.Gold().Earn(gold);
  call.caller.Gems().Spend(10 * gold);
  return call.caller.Gold().Balance();
}

// Earns before it throws, so a call that is not undone shows up as 5 extra gold.
void Break(CallContext& call) {
  call.caller.Gold().Earn(5);
  throw std::logic_error("a bug");
}

// The settings hold the addresses of the table and the content, so both are static and outlive
// this call.
ServerSettings WithTestRules() {
  static FunctionTable functions;
  functions.Add("exchange", Exchange10For1);
  functions.Add("break", Break);

  static ServerContent content;
  // Makes a grant that runs later, for whichever player is calling. The inner lambda copies its
  // arguments because the catalogue keeps it after this function has returned.
  const auto add = [](const char* itemClass, const char* id, int copies) {
    return [=](CallContext& call) {
      return std::vector{call.caller.Items().Add(itemClass, id, copies)};
    };
  };
  // The second offer grants zero copies, which gives the purchase test an offer that exists and
  // can be afforded but still cannot be bought.
  content.catalogue.stores["Shop"] = [=](CallContext&) {
    return std::vector<Catalogue::Offer>{{"Chests", 30, add("Booster", "Chest", 2)},
                                         {"Nothing", 10, add("Card", "Wolf", 0)}};
  };
  content.catalogue.containers["Chest"] = add("Card", "Wolf", 3);
  return {.publishedVersion = "9.1", .content = &content, .functions = &functions};
}

class BackEnd : public FunctionTest {
 protected:
  BackEnd() : FunctionTest(WithTestRules()) {
    for (const Purse& purse : {player.Gems(), player.Gold()}) purse.Spend(purse.Balance());
  }

  // Cuts the leaderboard down to pairs of position and value. Positions count from 0.
  std::vector<std::pair<int, int>> Board(LeaderboardRange range, int maxEntries) {
    std::vector<std::pair<int, int>> rows;
    for (const auto& entry : client.Ask(GetLeaderboardPage{"Rating", range, maxEntries})) {
      rows.emplace_back(entry.position, entry.value);
    }
    return rows;
  }
};

TEST_F(BackEnd, AFunctionSucceedsOrChangesNothing) {
  ServerFunctionRequest::ClientVersion = "1.2";
  player.Gems().Earn(25);
  EXPECT_EQ(Result<int>("exchange", 2), 2);

  // 5 gems are left and this needs 10. The gold earned first must vanish again, while the log line
  // still reaches the client.
  const ServerFunctionResult refused = client.Call("exchange", 1);
  EXPECT_TRUE(refused.error);
  EXPECT_EQ(refused.As<int>(), std::nullopt);
  EXPECT_THAT(refused.logs, ElementsAre("version 1.2"));
  EXPECT_TRUE(Refuses("exchange", -1));
  EXPECT_TRUE(Refuses("exchange", "two"));
  EXPECT_EQ(client.CodeOf(ServerFunctionRequest("unheard of")), NotFound);

  const LogCapture faults(LogLevel::Fault);
  // A plain exception is answered as an internal error, apart from the refusals above.
  EXPECT_EQ(client.CodeOf(ServerFunctionRequest("break")), InternalServerError);
  // C1 is 25 - 20 = 5, and C2 is the 2 gold of the one exchange that succeeded. Neither the
  // refused exchange's 1 gold nor the 5 from Break remains.
  EXPECT_THAT(client.Ask(GetInventory{}).currencies, ElementsAre(Pair("C1", 5), Pair("C2", 2)));
}

TEST_F(BackEnd, BadRequestsInABatchDisturbNoOther) {
  Backend backend(server.Settings());
  const std::string ticket = client.Backend().Ticket();
  const std::string write = R"({"values": {"a": "1"}})";
  // Good writes stand first and last, so a failure that stopped or undid the batch would lose one
  // of them. The shared body is valid in itself: the cases that use it fail by their ticket or by
  // the blanks that push it over the size limit. One case mixes a permitted key with a forbidden
  // one and must store neither.
  const std::pair<WireRequest, BackendErrorCode> cases[] = {
      {{"UpdateUserData", ticket, R"({"values": {"first": "1"}})"}, Success},
      {{"UpdateUserData", "", write}, NotAuthenticated},
      {{"UpdateUserData", "' OR 1 = 1 --", write}, NotAuthenticated},
      {{"UpdateUserData", ticket, R"({"values": {"a": "1", "activeQuests": "[]"}})"}, NotAllowed},
      {{"UpdateUserData", ticket, R"({"keysToRemove": ["PendingRewards"]})"}, NotAllowed},
      {{"UpdateUserData", ticket, R"({"values": {"a": 1}})"}, InvalidParams},
      {{"UpdateUserData", ticket, "{"}, InvalidParams},
      {{"UpdateUserData", ticket, std::string(9999, '[')}, InvalidParams},
      {{"UpdateUserData", ticket, write + std::string(kMaxRequestBytes, ' ')}, LimitReached},
      {{"DropTables", ticket, "{}"}, NotFound},
      {{"UpdateUserData", ticket, R"({"values": {"last": "2"}})"}, Success}};
  std::vector<Exchange> batch;
  for (const auto& [request, code] : cases) batch.push_back({request});
  backend.Serve(batch);

  for (int i = 0; i < Count(batch); ++i) {
    // Answers are written into the batch in place, so index i matches case i.
    EXPECT_EQ(batch[i].answer.value().error.code, cases[i].second) << i;
  }
  EXPECT_THAT(player.UserData().Texts(), ElementsAre(Pair("first", "1"), Pair("last", "2")));
}

TEST_F(BackEnd, TheCombinedInfoHoldsWhatIsAskedForAndNothingPrivate) {
  client.Ask(UpdateUserData{{{"kept", "1"}, {"gone", "2"}}});
  client.Ask(UpdateUserData{.keysToRemove = {"gone"}});
  player.ReadOnlyData().Set("MaxRating", 1200);
  player.PrivateData().SetText("secret", "hush");
  const Character warlord = player.AddCharacter("Queen");
  warlord.data.Set("XP", 1);
  // Lives for one hour, which the two-hour wait at the end outlasts.
  player.Items().AddInstance({.ItemId = "Boost", .Expiration = Clock::UtcNow() + 1h});
  EXPECT_EQ(client.Ask(GetCombinedInfo{}).characterList, std::nullopt);

  const CombinedInfo info = client.Ask(GetCombinedInfo{{true, true, true, true, true, true, true}});
  EXPECT_THAT(info.userData, ElementsAre(Pair("kept", "1")));
  EXPECT_THAT(info.readOnlyData, testing::Contains(Pair("MaxRating", "1200")));
  // The published version set in WithTestRules.
  EXPECT_EQ(info.titleData.at("AndroidVersion"), "9.1");
  EXPECT_EQ(info.characterList.value().at(0).characterId, warlord.id);
  // Exact equality needs a clock that stands still until the test moves it.
  EXPECT_EQ(info.inventory.items.at(0).Expiration, Clock::UtcNow() + 1h);
  // Searches the whole answer as text, so the secret would be found in whichever field it turned
  // up.
  EXPECT_THAT(JsonText(ToJson(info)), Not(testing::HasSubstr("hush")));

  EXPECT_THAT(client.Ask(GetCharacterData{warlord.id}), ElementsAre(Pair("XP", "1")));
  EXPECT_EQ(AnotherClient("other").CodeOf(GetCharacterData{warlord.id}), NotFound);
  Wait(2h);
  EXPECT_THAT(client.Ask(GetInventory{}).items, IsEmpty());
}

TEST_F(BackEnd, APurchaseCostsTheStoresPriceAndAContainerOpensOnce) {
  player.Gems().Earn(40);
  EXPECT_EQ(client.Ask(GetStoreItems{"2", "Shop"}).at(0).prices.at("C1"), 30);
  // The client states the price it expects: first a wrong amount, then the right amount in the
  // wrong currency.
  EXPECT_EQ(client.CodeOf(PurchaseItem{"2", "Shop", "Chests", "C1", 1}), PriceChanged);
  EXPECT_EQ(client.CodeOf(PurchaseItem{"2", "Shop", "Chests", "C2", 30}), PriceChanged);
  EXPECT_EQ(client.CodeOf(PurchaseItem{"2", "", "Chests", "C1", 30}), NotFound);
  EXPECT_EQ(client.CodeOf(PurchaseItem{"2", "Shop", "Nothing", "C1", 10}), InvalidParams);
  EXPECT_EQ(client.Ask(PurchaseItem{"2", "Shop", "Chests", "C1", 30}).at(0).RemainingUses, 2);
  EXPECT_EQ(client.CodeOf(PurchaseItem{"2", "Shop", "Chests", "C1", 30}), CannotAfford);
  // 40 - 30 = 10, so none of the refused purchases took anything.
  EXPECT_EQ(player.Gems().Balance(), 10);

  client.Ask(UnlockContainer{"2", "Chest"});
  // The second chest adds its 3 wolves to the stack of the first: 6 in all, 3 of them from this
  // opening.
  const InventoryItem wolves = client.Ask(UnlockContainer{"2", "Chest"}).at(0);
  EXPECT_EQ(wolves.RemainingUses, 6);
  EXPECT_EQ(wolves.UsesIncrementedBy, 3);
  EXPECT_EQ(client.CodeOf(UnlockContainer{"2", "Chest"}), NotFound);
  EXPECT_EQ(player.Items().All().size(), 1u);
}

TEST_F(BackEnd, AFriendshipNeedsConsentAndEndsForBoth) {
  const Player other = server.PlayerWithId(AnotherClient("other").Id());
  EXPECT_EQ(client.CodeOf(AddFriend{other.Id()}), NotAllowed);
  // Consent is the other player's id in this player's own list of pending requests; the same call
  // was refused without it.
  player.UserData().Set("pendingFriendsRequest", std::vector{other.Id()});
  EXPECT_TRUE(client.Ask(AddFriend{other.Id()}));
  EXPECT_EQ(client.CodeOf(AddFriend{other.Id()}), AlreadyFriends);
  EXPECT_EQ(client.Ask(GetFriendsList{}).at(0).playerId, other.Id());

  other.AddFriend(player.Id());
  client.Ask(RemoveFriend{other.Id()});
  EXPECT_TRUE(player.Friends().empty() && other.HasFriend(player.Id()));
}

TEST_F(BackEnd, LeaderboardsRankByValueAndThenByWhoWasFirst) {
  using enum LeaderboardRange;
  for (const int rating : {10, 50, 30, 40, 20}) {
    const Player rival = server.PlayerWithId(AnotherClient(std::to_string(rating)).Id());
    rival.SetStatistic("Rating", rating);
    if (rating == 40) player.AddFriend(rival.Id());
  }
  // The player has no rating yet, so there is no place to centre the page on.
  EXPECT_THAT(Board(AroundPlayer, 1), IsEmpty());

  player.SetStatistic("Rating", 30);
  EXPECT_THAT(Board(Top, 2), ElementsAre(Pair(0, 50), Pair(1, 40)));
  EXPECT_THAT(Board(AroundPlayer, 1), ElementsAre(Pair(3, 30)));
  // The full order is 50, 40, 30, 30, 20, 10. The rival reached 30 first and takes position 2, the
  // player takes 3, and a page of three has the player in the middle.
  EXPECT_THAT(Board(AroundPlayer, 3), ElementsAre(Pair(2, 30), Pair(3, 30), Pair(4, 20)));
  // Positions are counted among the friends and the player alone, so 40 moves from 1 to 0.
  EXPECT_THAT(Board(Friends, 50), ElementsAre(Pair(0, 40), Pair(1, 30)));
}

TEST_F(FunctionTest, TheShippedContentIsReadAndItsPacksAreSold) {
  const ServerContent& content = ServerContent::Shipped();
  for (const DeckFacts& deck : content.decks) {
    EXPECT_TRUE(content.FindCard(deck.deckHero)) << deck.deckId;
    for (const auto& [id, copies] : deck.copies) EXPECT_TRUE(content.FindCard(id)) << id;
  }

  // Ties the authored shop to the store on sale: the pack's name, gem price and quantity must
  // agree in both.
  const ShopItem& packs = AuthoredShop().boosterShopItems.itemCollection.at(0);
  player.Gems().Earn(packs.gemsPrice);
  const auto bought =
      client.Ask(PurchaseItem{"2", "MainStore", packs.itemName, "C1", packs.gemsPrice});
  EXPECT_EQ(bought.at(0).RemainingUses, packs.itemData.itemQuantity);
}

}  // namespace
}  // namespace sb
