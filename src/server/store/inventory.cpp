/*
 * Reads a player's items from inventory and writes them to items, one row an instance. Expiry is
 * judged on reading: a row past its time stays stored, but no lookup returns it. Add and Take work
 * on the stack that Find gives, the oldest unexpired row of that item, and store the outcome
 * through AddInstance, Update or Remove.
 */
#include "server/store/inventory.h"

#include "base/json.h"
#include "server/refusal.h"
#include "server/store/store.h"

namespace sb {
namespace {

std::vector<InventoryItem> Unexpired(const std::vector<Row>& rows) {
  std::vector<InventoryItem> items;
  for (const Row& row : rows) {
    // Columns are read by position, so SELECT * has to yield class, item, instance, uses,
    // expiration and custom data in this order.
    InventoryItem item{row.Text(0), row.Text(1), row.Text(2), row.Int(3)};
    if (!row.IsNull(4)) item.Expiration = DateTime::FromUnixMs(row.Long(4));
    item.CustomData = FromJson<TextMap>(ParseJson(row.Text(5)));
    // An item whose expiration is this very moment is already gone.
    if (!item.Expiration || *item.Expiration > Clock::UtcNow()) items.push_back(std::move(item));
  }
  return items;
}

std::optional<InventoryItem> FirstUnexpired(const std::vector<Row>& rows) {
  std::vector<InventoryItem> items = Unexpired(rows);
  return items.empty() ? std::nullopt : std::optional(std::move(items.front()));
}

SqlValue ExpirationOf(const InventoryItem& item) {
  return item.Expiration ? SqlValue(item.Expiration->UnixMs()) : SqlValue(nullptr);
}

}  // namespace

std::vector<InventoryItem> Inventory::All() const {
  return Unexpired(
      store->Rows("SELECT * FROM inventory WHERE player = ? ORDER BY serial", {playerId}));
}

std::optional<InventoryItem> Inventory::Find(std::string_view itemId) const {
  return FirstUnexpired(store->Rows(
      "SELECT * FROM inventory WHERE player = ? AND item = ? ORDER BY serial", {playerId, itemId}));
}

std::optional<InventoryItem> Inventory::FindInstance(std::string_view instanceId) const {
  return FirstUnexpired(store->Rows("SELECT * FROM inventory WHERE player = ? AND instance = ?",
                                    {playerId, instanceId}));
}

int Inventory::CopiesOf(std::string_view itemId) const {
  const std::optional<InventoryItem> stack = Find(itemId);
  // Unexpired fills RemainingUses from the row, so it can be dereferenced here. Copies in a second
  // row of the same item do not count.
  return stack ? *stack->RemainingUses : 0;
}

InventoryItem Inventory::Add(std::string_view itemClass, std::string_view itemId,
                             int copies) const {
  // Subtracting from the limit, rather than adding to the copies held, cannot overflow however
  // large copies is.
  Require(copies > 0 && copies <= kMaxStackUses - CopiesOf(itemId), "That many cannot be added.");
  std::optional<InventoryItem> stack = Find(itemId);
  if (stack) {
    *stack->RemainingUses += copies;
    Update(*stack);
  } else {
    stack = AddInstance({std::string(itemClass), std::string(itemId), {}, copies});
  }
  // Set after the write, since it tells the caller how many were added and is not stored.
  stack->UsesIncrementedBy = copies;
  return *stack;
}

void Inventory::Take(std::string_view itemId, int copies) const {
  std::optional<InventoryItem> stack = Find(itemId);
  Require(copies > 0 && stack && *stack->RemainingUses >= copies,
          "The player does not own that many.", BackendErrorCode::NotFound);
  *stack->RemainingUses -= copies;
  if (stack->RemainingUses == 0) return Remove(*stack);
  Update(*stack);
}

InventoryItem Inventory::AddInstance(InventoryItem item) const {
  item.RemainingUses = item.RemainingUses.value_or(1);
  // The serial that the insert assigns becomes, as text, the instance id by which Update and
  // Remove find the row again.
  item.ItemInstanceId = store->TextOf(
      "INSERT INTO items VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING CAST(serial AS TEXT)",
      {playerId, item.ItemId, item.ItemClass, *item.RemainingUses, ExpirationOf(item),
       JsonText(ToJson(item.CustomData))});
  return item;
}

void Inventory::Update(const InventoryItem& item) const {
  // The player in the condition keeps another player's instance out of reach. An id that matches
  // no row changes nothing.
  store->Run(
      "UPDATE items SET uses = ?, expires = ?, custom_data = ? WHERE player = ? AND serial = ?",
      {item.RemainingUses.value_or(1), ExpirationOf(item), JsonText(ToJson(item.CustomData)),
       playerId, item.ItemInstanceId});
}

void Inventory::Remove(const InventoryItem& item) const {
  store->Run("DELETE FROM items WHERE player = ? AND serial = ?", {playerId, item.ItemInstanceId});
}

}  // namespace sb
