// A fingerprint of everything that an aura can change: the units, the hands and their effects.
#pragma once

#include <cstdint>

namespace sb {

class BattleManager;

// The same on both devices of a networked match.
std::uint64_t DigestOfBoard(const BattleManager& manager);

}  // namespace sb
