// Merges what was downloaded at sign-in into the profile. A key that the back end sends replaces
// the device's value and one that it does not send leaves it, unless a step here says otherwise.
#pragma once

#include <vector>

#include "base/json_fwd.h"
#include "player/profile/online_player_data.h"

namespace sb {

class PlayerDataManager;

// Whether the result of "onPlayerConnected" holds all that no sign-in can do without.
bool IsCompleteConnection(const Json& connection);

// Everything but the warlords and decks, from that result and from the manager's fullUserInfo.
void MergeAccount(PlayerDataManager& playerData, const Json& connection);

// The user data.
void LoadOnlineData(PlayerDataManager& playerData, const OnlinePlayerData& online);

// Cards, packs, mines and the experience boost. The cards come from the inventory alone.
void DeserializeInventory(PlayerDataManager& playerData, const std::vector<InventoryItem>& items);

// The warlords come from the back end, and each deck from the side that edited it last. Then the
// current warlord and deck are chosen.
void MergeWarlords(PlayerDataManager& playerData, const HeroesOnlineData& characters);

}  // namespace sb
