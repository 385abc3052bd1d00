/*
 * Scans the decks in order and returns the first whose name matches exactly. The stored pointers
 * must not be null, because the search reads the name through them.
 */
#include "meta/events/timed_event_decks.h"

#include <algorithm>

#include "cards/decks/prebuilt_deck.h"

namespace sb {

const PrebuiltDeck* TimedEventDecks::Find(std::string_view deckName) const {
  const auto found = std::ranges::find(availableDecks, deckName, &PrebuiltDeck::deckName);
  return found == availableDecks.end() ? nullptr : *found;
}

}  // namespace sb
