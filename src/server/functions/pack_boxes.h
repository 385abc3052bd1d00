// A player's booster packs. The inventory counts them; a box records how they stand on the screen.
#pragma once

#include "protocol/records/pack_box.h"

namespace sb {

class Player;

// The inventory item of such packs, such as "Pack_0_3".
std::string PackItemId(ShopItemCategory category, CardArmy army);

// Normal and premium packs of every army, the neutral normal ones first.
std::vector<std::pair<ShopItemCategory, CardArmy>> PackKinds();

// A box for every kind, with its count from the inventory. Whoever hands them to a client saves
// them too, so that their pictures stay.
std::vector<PackBoxData> LoadPackBoxes(const Player& player);
void SavePackBoxes(const Player& player, const std::vector<PackBoxData>& boxes);

OnlineBoosterData GrantPacks(const Player& player, ShopItemCategory category, CardArmy army,
                             int packs);

}  // namespace sb
