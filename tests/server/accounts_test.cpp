/*
 * Runs accounts on a test server and checks sign-in, registration, naming rules, password recovery
 * and the upgrade of older stores. The fixture tests speak to the server through clients: Ask
 * returns the answer to a request, CodeOf its result code, and clock.Advance lets time pass
 * without waiting. They start with client signed in as player. The two store tests start a server
 * of their own, take its database back to an earlier layout with SQL, and open the same folder
 * with a second server to see what the upgrade makes of it.
 */
#include <future>

#include "base/files.h"
#include "net/http_client.h"
#include "protocol/records/pack_box.h"
#include "server/network/endpoint.h"
#include "server/store/store.h"
#include "support/function_test.h"

namespace sb {
namespace {

using enum BackendErrorCode;
using namespace request;
using namespace std::chrono_literals;
using testing::HasSubstr;

class ServerAccounts : public FunctionTest {
 protected:
  std::string RecoveryLink() {
    client.Ask(SendRecoveryEmail{"ann@example.org"});
    // The set sorts the mails by path, so taking the last one as the newest relies on file names
    // that sort in the order of sending.
    std::set<std::filesystem::path> mails(
        std::filesystem::directory_iterator(server.Settings().OutboxFolder()), {});
    const std::string mail = ReadFile(*mails.rbegin()).value();
    const std::size_t start = mail.find("http://");
    // The link runs to the end of its line. A mail without one makes substr throw, which fails the
    // test.
    return mail.substr(start, mail.find('\n', start) - start);
  }

  // As a browser posts the page's form.
  std::string Submit(const std::string& link, const std::string& form) {
    // The answer arrives in a callback, and the future blocks until it does. The promise is
    // declared before the browser, so it is destroyed after it and is still there when the
    // callback runs.
    std::promise<std::string> page;
    HttpClient browser(Endpoint::Parse(link));
    browser.Post("", {}, form, [&](const HttpOutcome& outcome) { page.set_value(outcome.text); });
    return page.get_future().get();
  }
};

TEST_F(ServerAccounts, ADeviceKeepsItsAccountUntilItIsUnlinked) {
  EXPECT_EQ(AnotherClient("device").Id(), player.Id());
  EXPECT_NE(AnotherClient("other").Id(), player.Id());
  // The device id alone is not enough: the same id on another platform finds no account.
  EXPECT_EQ(client.CodeOf(LoginWithDeviceId{"device", DevicePlatform::Ios}), AccountNotFound);
  // A player can unlink only a device of their own, so this must not touch the link of player.
  EXPECT_EQ(AnotherClient("other").CodeOf(UnlinkDeviceId{"device"}), NotFound);

  // Without an id the request unlinks the device the client signed in with. Only the link goes;
  // the account itself stays.
  client.Ask(UnlinkDeviceId{});
  EXPECT_EQ(client.CodeOf(LoginWithDeviceId{"device"}), AccountNotFound);
  EXPECT_TRUE(player.Exists());
}

TEST_F(ServerAccounts, ARegisteredPlayerSignsInElsewhereAndNoSecretIsStored) {
  client.Ask(SetDisplayName{"Ann"});
  client.Register("Ann");
  TestClient second(server.Connect());
  EXPECT_EQ(second.CodeOf(LoginWithUsername{"Ann", "wrong"}), WrongPassword);
  EXPECT_EQ(second.CodeOf(LoginWithUsername{"Bob", TestClient::kPassword}), AccountNotFound);
  EXPECT_FALSE(second.Backend().IsLoggedIn());
  // Both the name and the address are matched without regard to capitals.
  EXPECT_EQ(second.Ask(LoginWithUsername{"aNN", TestClient::kPassword}).playerId, player.Id());
  EXPECT_EQ(second.Ask(LoginWithEmail{"ann@Example.org", TestClient::kPassword}).playerId,
            player.Id());
  EXPECT_EQ(client.CodeOf(AddUsernamePassword{"Eve", "e@example.org", "secret"}),
            AlreadyRegistered);

  // A device id that is easy to find, so that the search through the stored bytes below means
  // something.
  second.SignIn("a-secret-device-id");
  std::string bytes;
  for (const auto& file : std::filesystem::directory_iterator(server.Settings().dataFolder)) {
    bytes += ReadFile(file).value();
  }
  // Finding the hash shows that the bytes read do include the place where passwords are kept;
  // without this, the search for secrets could pass on the wrong files.
  EXPECT_TRUE(bytes.find("$argon2id$") != bytes.npos);
  for (const std::string& secret :
       {second.Backend().Ticket(), {"a-secret-device-id"}, std::string(TestClient::kPassword)}) {
    EXPECT_TRUE(bytes.find(secret) == bytes.npos) << secret;
  }
}

TEST_F(ServerAccounts, NamesAddressesAndPasswordsFollowTheRules) {
  AnotherClient("other").Register("Taken");
  const std::pair<std::string, BackendErrorCode> names[] = {
      {"Al", InvalidParams},
      {std::string(21, 'a'), InvalidParams},
      {" Ann", InvalidParams},
      {"a@b.c", InvalidParams},
      {"<b>Ann", InvalidParams},
      {"Ann\u202e", InvalidParams},
      {"TAKEN", UsernameNotAvailable},
      {"The Admin", ProfaneDisplayName},
      {"Badminton", Success},
      {"Íñigo O'Neil", Success},
      {"T\u0430ken", UsernameNotAvailable},
      {"\u0391DMIN", ProfaneDisplayName},
      {"\u0416\u0435\u043d\u044f", Success},
      {"\u0391\u03bb\u03ad\u03be\u03b7\u03c2", Success},
      {"\u03c4\u0430\u03f0en", UsernameNotAvailable},
      {"\u0430d\u043cin", ProfaneDisplayName},
      {"\u0455\u043d\u0456\u0442", ProfaneDisplayName},
      {"\u042c\u0456\u0442\u0441h", ProfaneDisplayName},
      {"\u0432itch", ProfaneDisplayName},
      {"\u0460hore", ProfaneDisplayName},
      {"\u03dcuck", ProfaneDisplayName},
      {"\u017fuck", ProfaneDisplayName}};
  for (const auto& [name, code] : names) {
    EXPECT_EQ(client.CodeOf(SetDisplayName{name}), code) << name;
  }

  // The first two rows clash with the account registered above, whatever the capitals. A line
  // break in an address is refused because in a mail's header it would begin a new line.
  const std::pair<AddUsernamePassword, BackendErrorCode> logins[] = {
      {{"taken", "a@example.org", "secret"}, UsernameNotAvailable},
      {{"Ann", "taken@example.org", "secret"}, EmailTaken},
      {{"Ann", "a@example", "secret"}, UnusableEmail},
      {{"Ann", "a@example.org\nBcc: x", "secret"}, UnusableEmail},
      {{"Ann", "a@example.org", "short"}, UnusablePassword}};
  for (const auto& [login, code] : logins) EXPECT_EQ(client.CodeOf(login), code) << login.email;
  // A refused login must leave nothing behind, not even a half-made registration.
  EXPECT_FALSE(player.IsRegistered());
}

// Takes a store back to the version before names were folded in capitals, and before players'
// holdings were counted.
void BackToTheFirstFoldedNames(Store& store) {
  // The indexes go first, because SQLite does not drop a column that an index still uses.
  store.Run("DROP INDEX players_by_display_capitals_key");
  store.Run("DROP INDEX players_by_username_capitals_key");
  store.Run("ALTER TABLE players DROP COLUMN display_capitals_key");
  store.Run("ALTER TABLE players DROP COLUMN username_capitals_key");
  store.Run("ALTER TABLE players DROP COLUMN origin");
  store.Run("DROP TABLE holdings");
  store.Run("DROP INDEX events_by_player");
  store.Run("DROP TABLE home_places");
  // The store reads its version from here, so this line makes the next opening run the later
  // upgrades again.
  store.Run("PRAGMA user_version = 2");
}

// As a store of the version before names were folded holds them.
TEST(ServerStore, NamesStoredBeforeTheyWereFoldedAreFoundByTheirLookAlikes) {
  const TempFolder folder;
  const ServerSettings settings = QuickServerSettings({.dataFolder = folder.Path()});
  {
    // The inner block ends the first server before the second opens the same folder.
    TestServer first(settings);
    TestClient(first.Connect()).SignIn("Ann's device");
    Store& store = first.Records();
    // Written by SQL, the names skip the server's own rules and the keys it would derive from
    // them.
    store.Run("UPDATE players SET display_name = 'Ann', username = 'Ann'");
    // Steps back one version at a time: first to 2, then the statements below remove the folded
    // keys of version 2 and leave 1.
    BackToTheFirstFoldedNames(store);
    store.Run("DROP INDEX players_by_display_key");
    store.Run("DROP INDEX players_by_username_key");
    store.Run("ALTER TABLE players DROP COLUMN display_key");
    store.Run("ALTER TABLE players DROP COLUMN username_key");
    store.Run("PRAGMA user_version = 1");
  }
  const TestServer reopened(settings);
  TestClient impostor(reopened.Connect());
  impostor.SignIn("impostor");
  EXPECT_EQ(impostor.CodeOf(SetDisplayName{"\u0410nn"}), UsernameNotAvailable);
  EXPECT_EQ(impostor.CodeOf(SetDisplayName{"\u0391NN"}), UsernameNotAvailable);
  EXPECT_EQ(reopened.Records().TextOf("SELECT display_name FROM players WHERE username = 'Ann'"),
            "Ann");
  EXPECT_EQ(impostor.CodeOf(SetDisplayName{"Anna"}), Success);
}

// As the store held them when letters were folded by a table of the server's own, which knew
// nothing of I and l, nor of the Greek and Cyrillic twins. The players' data and events are
// counted from what the store holds.
TEST(ServerStore, NamesFoldedTheOlderWayAreFoldedAgainAndHoldingsCounted) {
  const TempFolder folder;
  const ServerSettings settings = QuickServerSettings({.dataFolder = folder.Path()});
  std::string ivoId;
  {
    TestServer first(settings);
    TestClient ivo(first.Connect());
    ivoId = ivo.SignIn("Ivo's device");
    ivo.Ask(UpdateUserData{{{"TipsData", std::string(1000, 't')}}});
    for (int i = 0; i < 3; ++i) ivo.Ask(WritePlayerEvent{"matchFinished", {{"n", i}}});
    Store& store = first.Records();
    BackToTheFirstFoldedNames(store);
    // Puts back the keys of the older folding, in which ivo does not match lvo. The upgrade has to
    // replace them, not merely fill in missing ones.
    store.Run(R"(UPDATE players SET display_name = 'Ivo', username = 'Ivo', display_key = 'ivo',
                                    username_key = 'ivo')");
  }
  const TestServer reopened(settings);
  TestClient impostor(reopened.Connect());
  impostor.SignIn("impostor");
  EXPECT_EQ(impostor.CodeOf(SetDisplayName{"lvo"}), UsernameNotAvailable);
  EXPECT_EQ(impostor.CodeOf(SetDisplayName{"IVO"}), UsernameNotAvailable);
  EXPECT_EQ(reopened.Records().TextOf("SELECT display_name FROM players WHERE id = ?", {ivoId}),
            "Ivo");
  const Holdings held = reopened.PlayerWithId(ivoId).Stored();
  // The name of the entry counts along with its value: 8 + 1000 = 1008.
  EXPECT_EQ(held.Of(kUserDataAllowance), std::ssize(std::string_view("TipsData")) + 1000);
  // Each event counts its name and its parameters as JSON text: 3 * (13 + 7) = 60. The numbers 0
  // to 2 have one digit each, so the three are equally long.
  EXPECT_EQ(held.Of(kEventAllowance), 3 * (std::ssize(std::string_view("matchFinished")) +
                                           std::ssize(std::string_view(R"({"n":0})"))));
}

TEST_F(ServerAccounts, WrongPasswordsAreSlowed) {
  client.Register("Ann");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(client.CodeOf(LoginWithUsername{"Ann", "x"}), WrongPassword);
  const LoginWithUsername right{"Ann", TestClient::kPassword};
  // After five failures even the right password is turned away, so the answer gives no hint that
  // it was right. Half a minute later it is accepted.
  EXPECT_EQ(client.CodeOf(right), TooManyRequests);
  clock.Advance(31s);
  EXPECT_EQ(client.CodeOf(right), Success);
}

TEST_F(ServerAccounts, ATicketExpires) {
  clock.Advance(49h);
  EXPECT_EQ(client.CodeOf(GetUserData{}), NotAuthenticated);
}

TEST_F(ServerAccounts, ACustomIdBelongsToOneAccountAndOthersSeeOnlyTheName) {
  TestClient other = AnotherClient("other");
  client.Register("Ann");
  client.Ask(LinkCustomId{"profile"});
  EXPECT_EQ(other.CodeOf(LinkCustomId{"profile"}), LinkedIdentifierAlreadyClaimed);
  EXPECT_EQ(client.Ask(GetAccountInfo{}).customId, "profile");
  // Compared as whole JSON objects, so a further field, such as the address or the custom id,
  // would fail the test.
  EXPECT_EQ(ToJson(other.Ask(GetAccountInfo{.email = "ann@example.org"})),
            ToJson(AccountInfo{player.Id(), "Ann"}));
  EXPECT_EQ(other.CodeOf(GetAccountInfo{.displayName = "Nobody"}), AccountNotFound);

  client.Ask(UnlinkCustomId{});
  // Unlinking frees the id for another account.
  EXPECT_EQ(other.CodeOf(LinkCustomId{"profile"}), Success);
}

TEST_F(ServerAccounts, TheRecoveryLinkSetsAPasswordOnceAndSignsEverybodyOut) {
  client.Register("Ann");
  const std::string link = RecoveryLink();
  // A second mail so soon after the first is refused, which is why the clock moves on ten minutes
  // before the next link is asked for.
  EXPECT_EQ(client.CodeOf(SendRecoveryEmail{"ann@example.org"}), TooManyRequests);

  // A password that is refused does not use up the link, so the next line can still succeed with
  // it.
  EXPECT_THAT(Submit(link, "password=abc"), HasSubstr("too short"));
  // In a form + is a space, %C3%A4 is ä and %21 is !, so the password set is the "new päss!" used
  // to sign in below.
  EXPECT_THAT(Submit(link, "password=new+p%C3%A4ss%21"), HasSubstr("password is set"));
  EXPECT_THAT(Submit(link, "password=another+one"), HasSubstr("expired"));
  // The ticket that client held from before the change no longer counts.
  EXPECT_EQ(client.CodeOf(GetUserData{}), NotAuthenticated);
  EXPECT_EQ(client.CodeOf(LoginWithUsername{"Ann", TestClient::kPassword}), WrongPassword);
  EXPECT_EQ(client.CodeOf(LoginWithUsername{"Ann", "new päss!"}), Success);

  clock.Advance(10min);
  const std::string late = RecoveryLink();
  // A link that was never used runs out too, here after 61 minutes.
  clock.Advance(61min);
  EXPECT_THAT(Submit(late, "password=too+late"), HasSubstr("expired"));
}

TEST_F(ServerAccounts, RegisteringEarnsPacksOnce) {
  // The gift is refused until the player has registered.
  EXPECT_TRUE(Refuses("OnPlayerRegistered"));
  client.Register("Ann");

  const auto gift = Result<OnlineRegistrationData>("OnPlayerRegistered");
  ASSERT_GT(gift.NumberGranted, 0);
  const GrantedItemInstancePrivate& packs = gift.BoosterData.value().grantedBoosters.at(0);
  // One item instance stands for all the packs, with their number in RemainingUses, and the box
  // refers to that instance by its id.
  EXPECT_EQ(packs.RemainingUses, gift.NumberGranted);
  EXPECT_EQ(gift.BoosterData->boxData.value().itemID, "0:0");
  EXPECT_EQ(gift.BoosterData->boxData->itemInventoryId, packs.ItemInstanceId);

  EXPECT_TRUE(Refuses("OnPlayerRegistered"));
  // The refused second call must not have added packs either.
  EXPECT_EQ(player.Items().CopiesOf(packs.ItemId), gift.NumberGranted);
}

}  // namespace
}  // namespace sb
