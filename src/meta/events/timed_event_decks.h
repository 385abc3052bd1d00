// Authored decks that the back end and the event definitions refer to by name.
#pragma once

#include <string_view>
#include <vector>

namespace sb {

struct PrebuiltDeck;

struct TimedEventDecks {
  std::vector<const PrebuiltDeck*> availableDecks;

  // Null when there is none of that name.
  const PrebuiltDeck* Find(std::string_view deckName) const;
};

}  // namespace sb
