// What the back end keeps for a player, as its built-in operations report it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/fields.h"
#include "base/json_fwd.h"

namespace sb {

using TextMap = std::map<std::string, std::string>;

inline constexpr char kGemsCurrency[] = "C1";
inline constexpr char kGoldCurrency[] = "C2";

inline constexpr char kCardItemClass[] = "Card";
inline constexpr char kBoosterItemClass[] = "Booster";
inline constexpr char kMineItemClass[] = "Mine";
inline constexpr char kXpBoostItemClass[] = "XpBoost";

// The most uses that a stack of the inventory holds: copies of a card, or packs of a box. The back
// end grants no more, so an answer that counts more cannot be read.
inline constexpr int kMaxStackUses = 1'000'000;

// The most of a currency that an account holds; the back end keeps no more. An amount that the back
// end names is no larger either.
inline constexpr int kMaxBalance = 1'000'000'000;

// A balance of the device after the back end has named a change of it: computed in 64 bits, and
// never above what the back end itself holds, so that no answer can make it wrap.
inline int MovedBalance(int balance, std::int64_t change) {
  return static_cast<int>(std::clamp(std::int64_t{balance} + change, std::int64_t{-kMaxBalance},
                                     std::int64_t{kMaxBalance}));
}

// An account's display name or user name is 20 letters of at most two bytes each. A name on the
// wire may take this much, with room to spare; a longer one cannot be read.
inline constexpr std::size_t kMaxAccountNameBytes = 100;

// Milliseconds since 1970.
void ReadJson(const JsonCursor& json, DateTime& time);
void WriteJson(Json& json, DateTime time);

// Of another player's account only the id and the display name are given.
struct AccountInfo {
  std::string playerId;
  std::string displayName;
  std::string username;
  std::string customId;
  SB_FIELDS(playerId, displayName, username, customId)
};
void ReadJson(const JsonCursor& json, AccountInfo& account);

struct InventoryItem {
  std::string ItemClass;
  std::string ItemId;
  std::string ItemInstanceId;
  std::optional<int> RemainingUses;      // Every copy in the stack.
  std::optional<int> UsesIncrementedBy;  // In a grant: the copies that it added.
  std::optional<DateTime> Expiration;    // UTC.
  TextMap CustomData;
  SB_FIELDS(ItemClass, ItemId, ItemInstanceId, RemainingUses, UsesIncrementedBy, Expiration,
            CustomData)
};
void ReadJson(const JsonCursor& json, InventoryItem& item);

struct PlayerInventory {
  std::vector<InventoryItem> items;
  std::map<std::string, int> currencies;  // Always holds both gems and gold.
  SB_FIELDS(items, currencies)
};
// Also the stacks of one card together hold no more than a stack can.
void ReadJson(const JsonCursor& json, PlayerInventory& inventory);

struct CharacterInfo {
  std::string characterId;
  std::string name;
  SB_FIELDS(characterId, name)
};

struct StoreItem {
  std::string itemId;
  std::map<std::string, int> prices;  // By currency.
  SB_FIELDS(itemId, prices)
};

struct FriendInfo {
  std::string playerId;
  std::string displayName;
  SB_FIELDS(playerId, displayName)
};
void ReadJson(const JsonCursor& json, FriendInfo& entry);

struct LeaderboardEntry {
  std::string playerId;
  std::string displayName;
  int position = 0;  // From 0.
  int value = 0;
  SB_FIELDS(playerId, displayName, position, value)
};
void ReadJson(const JsonCursor& json, LeaderboardEntry& entry);

// Which parts of a CombinedInfo are wanted. By default, none.
struct CombinedInfoParams {
  bool accountInfo = false;
  bool inventory = false;  // With the currencies.
  bool userData = false;
  bool readOnlyData = false;
  bool characterList = false;
  bool statistics = false;
  bool titleData = false;
  std::vector<std::string> titleDataKeys;  // Empty for all.
  SB_FIELDS(accountInfo, inventory, userData, readOnlyData, characterList, statistics, titleData,
            titleDataKeys)
};

// A part that was not asked for is empty.
struct CombinedInfo {
  std::string playerId;
  AccountInfo accountInfo;
  PlayerInventory inventory;
  TextMap userData;
  TextMap readOnlyData;
  std::optional<std::vector<CharacterInfo>> characterList;
  std::map<std::string, int> statistics;
  TextMap titleData;
  SB_FIELDS(playerId, accountInfo, inventory, userData, readOnlyData, characterList, statistics,
            titleData)
};

}  // namespace sb
