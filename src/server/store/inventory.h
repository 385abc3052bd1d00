// A player's items. Cards and packs are stacks; a mine or a boost is an instance with data of its
// own. An item that has expired is no longer there.
#pragma once

#include "protocol/backend_types.h"

namespace sb {

class Store;

class Inventory {
 public:
  Inventory(Store& store, std::string playerId) : store(&store), playerId(std::move(playerId)) {}

  // Oldest first.
  std::vector<InventoryItem> All() const;
  std::optional<InventoryItem> Find(std::string_view itemId) const;
  std::optional<InventoryItem> FindInstance(std::string_view instanceId) const;
  int CopiesOf(std::string_view itemId) const;

  // Returns the stack as it is afterwards.
  InventoryItem Add(std::string_view itemClass, std::string_view itemId, int copies = 1) const;
  // Refuses when there are fewer. An emptied stack is removed.
  void Take(std::string_view itemId, int copies = 1) const;

  // Returns the item with its new instance id.
  InventoryItem AddInstance(InventoryItem item) const;
  // Stores the instance's uses, expiration and custom data.
  void Update(const InventoryItem& item) const;
  void Remove(const InventoryItem& item) const;

 private:
  Store* store;
  std::string playerId;
};

}  // namespace sb
