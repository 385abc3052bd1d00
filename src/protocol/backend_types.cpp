/*
 * Reads the back end's records from JSON and refuses counts, balances and names beyond the limits
 * in the header. Each checked record is first filled through ReadFields and only then tested, so
 * the tests work on parsed values. A refusal is raised on the JSON member at fault, with the
 * accepted range as its text.
 */
#include "protocol/backend_types.h"

#include <fmt/format.h>

#include "base/json.h"

namespace sb {
namespace {

// The fields, as of any record, before the checks of its own.
template <class T>
void ReadFields(const JsonCursor& json, T& record) {
  ReadJson<T>(json, record);  // With T named, the template for any record, not an overload.
}

// Absent uses pass; 0 and 1,000,000 pass too, while -1 and 1,000,001 are refused.
void RefuseUses(const JsonCursor& json, std::string_view key, const std::optional<int>& uses) {
  if (uses && (*uses < 0 || *uses > kMaxStackUses)) {
    json.Member(key)->Fail(fmt::format("from 0 to {} uses", kMaxStackUses));
  }
}

// Counts bytes, not letters: 50 letters of two bytes each just fit, and one more is refused.
void RefuseLongName(const JsonCursor& json, std::string_view key, const std::string& name) {
  if (name.size() > kMaxAccountNameBytes) {
    json.Member(key)->Fail(fmt::format("a name of at most {} bytes", kMaxAccountNameBytes));
  }
}

}  // namespace

void ReadJson(const JsonCursor& json, DateTime& time) {
  std::int64_t unixMs = 0;
  ReadJson(json, unixMs);
  time = DateTime::FromUnixMs(unixMs);
}

void WriteJson(Json& json, DateTime time) { json = time.UnixMs(); }

void ReadJson(const JsonCursor& json, AccountInfo& account) {
  ReadFields(json, account);
  RefuseLongName(json, "displayName", account.displayName);
  RefuseLongName(json, "username", account.username);
}

void ReadJson(const JsonCursor& json, InventoryItem& item) {
  ReadFields(json, item);
  RefuseUses(json, "RemainingUses", item.RemainingUses);
  RefuseUses(json, "UsesIncrementedBy", item.UsesIncrementedBy);
}

void ReadJson(const JsonCursor& json, PlayerInventory& inventory) {
  ReadFields(json, inventory);
  // The keys view the ItemId strings inside inventory.items, so the items must not change while
  // this map is in use. The sums are 64-bit, so adding many stacks cannot overflow an int.
  std::map<std::string_view, std::int64_t> copies;
  for (const InventoryItem& item : inventory.items) {
    if (item.ItemClass != kCardItemClass) continue;
    // Two stacks of 600,000 and 500,000 each pass as items, but together reach 1,100,000 and are
    // refused. A stack without a count adds 0.
    if ((copies[item.ItemId] += item.RemainingUses.value_or(0)) > kMaxStackUses) {
      json.Member("items")->Fail(
          fmt::format("at most {} copies of {} in all", kMaxStackUses, item.ItemId));
    }
  }
  for (const auto& [currency, balance] : inventory.currencies) {
    if (balance < 0 || balance > kMaxBalance) {
      json.Member("currencies")->Fail(fmt::format("from 0 to {} of {}", kMaxBalance, currency));
    }
  }
}

void ReadJson(const JsonCursor& json, FriendInfo& entry) {
  ReadFields(json, entry);
  RefuseLongName(json, "displayName", entry.displayName);
}

void ReadJson(const JsonCursor& json, LeaderboardEntry& entry) {
  ReadFields(json, entry);
  RefuseLongName(json, "displayName", entry.displayName);
}

}  // namespace sb
