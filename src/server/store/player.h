// One player's records in the store: all that a server-side function can read and change.
#pragma once

#include "server/store/data_bag.h"
#include "server/store/holdings.h"
#include "server/store/inventory.h"

namespace sb {

// A balance in one currency.
// The name by which others know a player, and the friends who count the player as one too.
struct FriendCircle {
  std::string displayName;
  std::vector<std::string> friends;
  SB_FIELDS(displayName, friends)
};

class Purse {
 public:
  Purse(Store& store, std::string playerId, const char* currency)
      : store(&store), playerId(std::move(playerId)), currency(currency) {}

  int Balance() const;
  // Both refuse a negative amount, and Spend one above the balance.
  void Earn(int amount) const;
  void Spend(int amount) const;

 private:
  void SetBalance(std::int64_t amount) const;

  Store* store;
  std::string playerId;
  const char* currency;
};

// A warlord. The player can read its data but not write it.
struct Character {
  std::string id;
  std::string name;
  DataBag data;
};

class Player {
 public:
  Player(Store& store, std::string id) : store(&store), id(std::move(id)) {}

  const std::string& Id() const { return id; }
  bool Exists() const;
  AccountInfo Account() const;
  bool IsRegistered() const { return !Account().username.empty(); }
  DateTime CreatedAt() const;

  // The player can write these, except the keys that operations/player_data.cpp reserves.
  DataBag UserData() const { return {*store, id, "user"}; }
  DataBag ReadOnlyData() const { return {*store, id, "read-only"}; }
  // Never sent to any client.
  DataBag PrivateData() const { return {*store, id, "private"}; }

  Purse Gems() const { return {*store, id, kGemsCurrency}; }
  Purse Gold() const { return {*store, id, kGoldCurrency}; }
  Inventory Items() const { return {*store, id}; }

  // Oldest first.
  std::vector<Character> Characters() const;
  // Refuses a character that is not this player's.
  Character CharacterWithId(std::string_view characterId) const;
  Character AddCharacter(const std::string& name) const;

  // Each player has a list of their own.
  std::vector<FriendInfo> Friends() const;
  bool HasFriend(std::string_view playerId) const;
  void AddFriend(std::string_view playerId) const;
  void RemoveFriend(std::string_view playerId) const;
  FriendCircle Circle() const;

  std::optional<int> Statistic(std::string_view name) const;
  std::map<std::string, int> Statistics() const;
  void SetStatistic(std::string_view name, int value) const;

  // What the player holds of what they write, against their allowances.
  Holdings Stored() const { return {*store, id}; }
  // Returns the event's id, or none when the accounts made where this one was made hold all the
  // events that they may. The player's own oldest events make room for the newest.
  std::optional<std::string> RecordEvent(std::string_view name, const Json& body) const;

 private:
  Store* store;
  std::string id;
};

// 16 hexadecimal digits, for a player or a character.
std::string NewId();
bool LooksLikeId(std::string_view text);

}  // namespace sb
