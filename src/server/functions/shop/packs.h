// Opening packs. A box that has held no legendary card holds one in its last pack.
#pragma once

#include "protocol/backend_types.h"
#include "protocol/records/shop_items.h"

namespace sb {

struct CallContext;

// The pack has already been taken from the inventory.
std::vector<InventoryItem> OpenPack(CallContext& call, ShopItemCategory category, CardArmy army);

}  // namespace sb
