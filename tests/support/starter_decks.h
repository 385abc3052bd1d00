// The decks that new players get.
#pragma once

#include <vector>

#include "cards/decks/prebuilt_deck.h"

namespace sb {

// One for each warlord, filled up from "Common Starter".
std::vector<PrebuiltDeck> StarterDecks();

}  // namespace sb
