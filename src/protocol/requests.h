// The built-in operations of the back end. Each is a record that names itself and its answer:
//
//   backend.Send(request::GetUserData{.keys = {"TipsData"}}, onAnswer, onError);
#pragma once

#include "base/json.h"
#include "protocol/backend_types.h"

namespace sb {

enum class DevicePlatform { Android = 0, Ios = 1 };
BOOST_DESCRIBE_ENUM(DevicePlatform, Android, Ios)

enum class LeaderboardRange { Top = 0, AroundPlayer = 1, Friends = 2 };
BOOST_DESCRIBE_ENUM(LeaderboardRange, Top, AroundPlayer, Friends)

struct NoResult {
  void Fields(auto&&) {}
};

struct LoginResult {
  std::string playerId;
  std::string ticket;
  bool newlyCreated = false;
  CombinedInfo info;
  SB_FIELDS(playerId, ticket, newlyCreated, info)
};

// An operation that is open to a caller who has not signed in.
template <class Request>
concept PublicRequest = Request::kPublic;

namespace request {

// Signing in, which needs no earlier sign-in.

struct LoginWithDeviceId {
  static constexpr std::string_view kName = "LoginWithDeviceId";
  static constexpr bool kPublic = true;
  using Answer = LoginResult;
  std::string deviceId;
  DevicePlatform platform = DevicePlatform::Android;
  bool createAccount = false;
  CombinedInfoParams info;
  SB_FIELDS(deviceId, platform, createAccount, info)
};

struct LoginWithEmail {
  static constexpr std::string_view kName = "LoginWithEmail";
  static constexpr bool kPublic = true;
  using Answer = LoginResult;
  std::string email;
  std::string password;
  CombinedInfoParams info;
  SB_FIELDS(email, password, info)
};

struct LoginWithUsername {
  static constexpr std::string_view kName = "LoginWithUsername";
  static constexpr bool kPublic = true;
  using Answer = LoginResult;
  std::string username;
  std::string password;
  CombinedInfoParams info;
  SB_FIELDS(username, password, info)
};

struct SendRecoveryEmail {
  static constexpr std::string_view kName = "SendRecoveryEmail";
  static constexpr bool kPublic = true;
  using Answer = NoResult;
  std::string email;
  SB_FIELDS(email)
};

// The token comes from the link in a recovery mail.
struct SetNewPassword {
  static constexpr std::string_view kName = "SetNewPassword";
  static constexpr bool kPublic = true;
  using Answer = NoResult;
  std::string token;
  std::string password;
  SB_FIELDS(token, password)
};

// The account.

struct AddUsernamePassword {
  static constexpr std::string_view kName = "AddUsernamePassword";
  using Answer = NoResult;
  std::string username;
  std::string email;
  std::string password;
  SB_FIELDS(username, email, password)
};

struct SetDisplayName {
  static constexpr std::string_view kName = "SetDisplayName";
  using Answer = NoResult;
  std::string displayName;
  SB_FIELDS(displayName)
};

struct LinkCustomId {
  static constexpr std::string_view kName = "LinkCustomId";
  using Answer = NoResult;
  std::string customId;
  SB_FIELDS(customId)
};

struct UnlinkCustomId {
  static constexpr std::string_view kName = "UnlinkCustomId";
  using Answer = NoResult;
  void Fields(auto&&) {}
};

// Without an id it unlinks the device that signed in last.
struct UnlinkDeviceId {
  static constexpr std::string_view kName = "UnlinkDeviceId";
  using Answer = NoResult;
  std::string deviceId;
  SB_FIELDS(deviceId)
};

// Looks up by the first of these that is given; with none, it is the caller's own account.
struct GetAccountInfo {
  static constexpr std::string_view kName = "GetAccountInfo";
  using Answer = AccountInfo;
  std::string playerId;
  std::string displayName;
  std::string email;
  SB_FIELDS(playerId, displayName, email)
};

// Data. An empty list of keys asks for all of them.

struct GetTitleData {
  static constexpr std::string_view kName = "GetTitleData";
  using Answer = TextMap;
  std::vector<std::string> keys;
  SB_FIELDS(keys)
};

struct GetCombinedInfo {
  static constexpr std::string_view kName = "GetCombinedInfo";
  using Answer = CombinedInfo;
  CombinedInfoParams info;
  SB_FIELDS(info)
};

struct GetUserData {
  static constexpr std::string_view kName = "GetUserData";
  using Answer = TextMap;
  std::vector<std::string> keys;
  SB_FIELDS(keys)
};

struct GetReadOnlyData {
  static constexpr std::string_view kName = "GetReadOnlyData";
  using Answer = TextMap;
  std::vector<std::string> keys;
  SB_FIELDS(keys)
};

struct UpdateUserData {
  static constexpr std::string_view kName = "UpdateUserData";
  using Answer = NoResult;
  TextMap values;
  std::vector<std::string> keysToRemove;
  SB_FIELDS(values, keysToRemove)
};

// Oldest first.
struct GetCharacters {
  static constexpr std::string_view kName = "GetCharacters";
  using Answer = std::vector<CharacterInfo>;
  void Fields(auto&&) {}
};

struct GetCharacterData {
  static constexpr std::string_view kName = "GetCharacterData";
  using Answer = TextMap;
  std::string characterId;
  SB_FIELDS(characterId)
};

// Answers with the id of the new event.
struct WritePlayerEvent {
  static constexpr std::string_view kName = "WritePlayerEvent";
  using Answer = std::string;
  std::string name;
  Json body;
  SB_FIELDS(name, body)
};

// Items.

struct GetInventory {
  static constexpr std::string_view kName = "GetInventory";
  using Answer = PlayerInventory;
  void Fields(auto&&) {}
};

struct GetStoreItems {
  static constexpr std::string_view kName = "GetStoreItems";
  using Answer = std::vector<StoreItem>;
  std::string catalogVersion;
  std::string storeId;
  SB_FIELDS(catalogVersion, storeId)
};

// Without a store the catalogue's own price applies. The price named here is only compared.
struct PurchaseItem {
  static constexpr std::string_view kName = "PurchaseItem";
  using Answer = std::vector<InventoryItem>;
  std::string catalogVersion;
  std::string storeId;
  std::string itemId;
  std::string currency;
  int price = 0;
  SB_FIELDS(catalogVersion, storeId, itemId, currency, price)
};

// Uses up one copy of the container and answers with what was in it.
struct UnlockContainer {
  static constexpr std::string_view kName = "UnlockContainer";
  using Answer = std::vector<InventoryItem>;
  std::string catalogVersion;
  std::string containerItemId;
  SB_FIELDS(catalogVersion, containerItemId)
};

// Friends and leaderboards.

// Answers whether a friendship was created.
struct AddFriend {
  static constexpr std::string_view kName = "AddFriend";
  using Answer = bool;
  std::string playerId;
  SB_FIELDS(playerId)
};

struct RemoveFriend {
  static constexpr std::string_view kName = "RemoveFriend";
  using Answer = NoResult;
  std::string playerId;
  SB_FIELDS(playerId)
};

struct GetFriendsList {
  static constexpr std::string_view kName = "GetFriendsList";
  using Answer = std::vector<FriendInfo>;
  void Fields(auto&&) {}
};

// A player without a value in the statistic has no entry.
struct GetLeaderboardPage {
  static constexpr std::string_view kName = "GetLeaderboardPage";
  using Answer = std::vector<LeaderboardEntry>;
  std::string statistic;
  LeaderboardRange range = LeaderboardRange::Top;
  int maxEntries = 50;
  SB_FIELDS(statistic, range, maxEntries)
};

}  // namespace request
}  // namespace sb
