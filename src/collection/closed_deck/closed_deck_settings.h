// The three pools that a closed-deck offer is drawn from, one deck from each.
#pragma once

#include <vector>

namespace sb {

class RawCardScript;
struct PrebuiltDeck;

struct ClosedDeckSettings {
  using Decks = std::vector<const PrebuiltDeck*>;

  Decks starterWarlordDecks;
  Decks advancedWarlordDecks;
  Decks nonWarlordDecks;  // The bosses.

  Decks GetAllAvailableDecks() const;
  // Every advanced deck, whatever its warlord, and the starter decks of the other warlords.
  Decks GetAdvancedDecksExcludingWarlord(const RawCardScript* warlordExcluded) const;
  Decks GetBossDecksExcludingWarlords(const RawCardScript* warlordExcluded1,
                                      const RawCardScript* warlordExcluded2) const;
};

}  // namespace sb
