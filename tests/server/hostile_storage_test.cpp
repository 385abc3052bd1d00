// What a client of its own making can store on the real server program, over its socket: one
// account as much as it may, and then the accounts made at one address, while other players write
// as well.
#include <gmock/gmock.h>

#include <csignal>

#include "server/settings.h"
#include "server/store/store.h"
#include "support/addressed_client.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

using enum BackendErrorCode;

constexpr std::int64_t kAccountAllowance = 256 << 10;
constexpr std::int64_t kOriginAllowance = 4 << 20;
constexpr std::int64_t kOwnBytes = 4 << 10;  // Of each account, beyond its origin's allowance.
constexpr std::size_t kValueBytes = 16000;
constexpr std::size_t kEventPadBytes = 8000;

// Keys of 16 KB, four a request, until the server refuses. Returns the bytes written.
std::int64_t FillUserData(AddressedClient& client) {
  std::int64_t written = 0;
  for (int request = 0; request < 16; ++request) {
    Json values = Json::object();
    std::int64_t bytes = 0;
    for (int i = 0; i < 4; ++i) {
      const std::string key = fmt::format("junk {}", 4 * request + i);
      values[key] = std::string(kValueBytes, 'x');
      bytes += static_cast<std::int64_t>(key.size() + kValueBytes);
    }
    if (client.Ask("UpdateUserData", {{"values", values}}) != Success) break;
    written += bytes;
  }
  return written;
}

// Then smaller and smaller keys, until the allowances leave no room for the smallest.
void TopUpUserData(AddressedClient& client) {
  for (std::size_t bytes = kValueBytes, key = 0; bytes >= 64; bytes /= 2) {
    while (client.Ask("UpdateUserData",
                      {{"values", {{fmt::format("top {}", key++), std::string(bytes, 'x')}}}}) ==
           Success) {
      continue;
    }
  }
}

// Events of 8 KB. Returns those that the server took.
int FillEvents(AddressedClient& client, int events) {
  int taken = 0;
  for (int i = 0; i < events; ++i) {
    const Json body = {{"pad", std::string(kEventPadBytes, 'x')}, {"number", i}};
    if (client.Ask("WritePlayerEvent", {{"name", "junk"}, {"body", body}}) == Success) ++taken;
  }
  return taken;
}

struct Stored {
  int events = 0;
  std::int64_t eventBytes = 0;
  std::int64_t userDataBytes = 0;
};

Stored StoredBy(Store& store, const std::string& playerId) {
  const Row events = *store.First(
      R"(SELECT count(*), coalesce(sum(length(CAST(name AS BLOB)) + length(CAST(body AS BLOB))), 0)
         FROM events WHERE player = ?)",
      {playerId});
  const Row data = *store.First(
      R"(SELECT coalesce(sum(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0)
         FROM data WHERE owner = ? AND scope = 'user')",
      {playerId});
  return {events.Int(0), events.Long(1), data.Long(0)};
}

class HostileStorage : public testing::Test {
 protected:
  // The server's own records, once it has stopped.
  Store& Records() {
    if (!records) {
      EXPECT_EQ(server.Stop(SIGTERM), 0);
      records.emplace(ServerSettings{folder.Path()}.StoreFile());
    }
    return *records;
  }

  const TempFolder folder;
  ServerProcess server{folder.Path()};
  std::optional<Store> records;
};

TEST_F(HostileStorage, AnAccountThatFillsItsAllowanceLeavesOtherPlayersAlone) {
  AddressedClient honest(server.Url(), "127.0.0.1");
  const std::string honestId = honest.SignIn("honest");
  ASSERT_EQ(honest.Ask("UpdateUserData", {{"values", {{"TipsData", std::string(2000, 't')}}}}),
            Success);
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(honest.Ask("WritePlayerEvent", {{"name", "matchFinished"}, {"body", {{"n", i}}}}),
              Success);
  }

  AddressedClient hostile(server.Url(), "127.0.0.1");
  const std::string hostileId = hostile.SignIn("hostile");
  const std::int64_t written = FillUserData(hostile);
  EXPECT_LE(written, kAccountAllowance);
  EXPECT_GT(written, kAccountAllowance * 3 / 4);
  // The newest events push out the account's own oldest, never another's.
  EXPECT_EQ(FillEvents(hostile, 100), 100);

  EXPECT_EQ(honest.Ask("GetUserData", Json::object()), Success);
  EXPECT_EQ(honest.data, Json({{"TipsData", std::string(2000, 't')}}));
  EXPECT_EQ(honest.Ask("UpdateUserData", {{"values", {{"QuestCounters", "{}"}}}}), Success);

  const Stored byHostile = StoredBy(Records(), hostileId);
  EXPECT_LE(byHostile.eventBytes, kAccountAllowance);
  EXPECT_GT(byHostile.eventBytes, kAccountAllowance * 3 / 4);
  EXPECT_EQ(StoredBy(Records(), honestId).events, 10);
  const std::string newest = Records().TextOf(
      "SELECT body FROM events WHERE player = ? ORDER BY serial DESC LIMIT 1", {hostileId});
  EXPECT_EQ(ParseJson(newest).at("number"), 99);
}

TEST_F(HostileStorage, TheAccountsMadeAtOneAddressShareOneAllowance) {
  // Every account that the address may make, each filled as far as the server lets it.
  std::vector<std::string> made;
  for (int i = 0; i < 20; ++i) {
    AddressedClient hostile(server.Url(), "127.0.0.2");
    const std::string id = hostile.SignIn(fmt::format("hostile {}", i));
    if (id.empty()) break;
    made.push_back(id);
    FillUserData(hostile);
    if (i == 19) TopUpUserData(hostile);
    FillEvents(hostile, 33);
  }
  ASSERT_EQ(made.size(), 20u);

  // A new player there still keeps a player's data, but takes little more.
  AddressedClient newcomer(server.Url(), "127.0.0.2");
  const std::string newcomerId = newcomer.SignIn("newcomer");
  ASSERT_FALSE(newcomerId.empty());
  const Json data = {{"TipsData", std::string(900, 't')},
                     {"QuestCounters", std::string(800, 'q')},
                     {"AdsData", std::string(250, 'a')},
                     {"onlinePlayerSettings", R"({"musicOn":true,"soundFxOn":true})"}};
  EXPECT_EQ(newcomer.Ask("UpdateUserData", {{"values", data}}), Success);
  FillUserData(newcomer);
  made.push_back(newcomerId);

  AddressedClient elsewhere(server.Url(), "127.0.0.3");
  const std::string elsewhereId = elsewhere.SignIn("elsewhere");
  EXPECT_GT(FillUserData(elsewhere), kAccountAllowance * 3 / 4);
  EXPECT_EQ(FillEvents(elsewhere, 20), 20);

  Stored byAddress;
  for (const std::string& id : made) {
    const Stored byAccount = StoredBy(Records(), id);
    byAddress.eventBytes += byAccount.eventBytes;
    byAddress.userDataBytes += byAccount.userDataBytes;
  }
  EXPECT_LE(byAddress.userDataBytes, kOriginAllowance + std::ssize(made) * kOwnBytes);
  EXPECT_GT(byAddress.userDataBytes, kOriginAllowance * 3 / 4);
  EXPECT_LT(StoredBy(Records(), newcomerId).userDataBytes, kAccountAllowance / 4);
  EXPECT_LE(byAddress.eventBytes, kOriginAllowance);
  EXPECT_GT(byAddress.eventBytes, kOriginAllowance * 3 / 4);
  EXPECT_EQ(StoredBy(Records(), elsewhereId).events, 20);
}

}  // namespace
}  // namespace sb
