// A player's warlords. The first is any starter; each further one has to be earned.
#pragma once

#include <optional>

#include "server/store/player.h"

namespace sb {

// Lets the player's game ask for that warlord and its basic cards.
void EarnWarlord(const Player& player, const std::string& warlordId);

std::optional<Character> FindWarlord(const Player& player, std::string_view warlordId);

// The one that the account has in use, for a request that names none. Refuses when there is none.
Character WarlordInUse(const Player& player);

// By the curve that the game shows; 0 without a warlord.
int HighestWarlordLevel(const Player& player);
int WarlordLevel(const Character& warlord);

// Doubled under an experience boost. Returns the warlord's new total.
int GainExperience(const Player& player, const Character& warlord, int xp);

}  // namespace sb
