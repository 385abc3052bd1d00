// The authored decks of the closed-deck event, which are known by their names.
#include "base/log.h"
#include "player/player_data_manager.h"

namespace sb {

const PrebuiltDeck* PlayerDataManager::GetClosedDeckById(std::string_view deckId) const {
  return allClosedDecks.Find(deckId);
}

const PrebuiltDeck* PlayerDataManager::GetPlayerClosedDeck() const {
  if (currentClosedDeck.size() == 1) return GetClosedDeckById(currentClosedDeck.front());
  Log::Warning("No closed deck has been chosen");
  return nullptr;
}

}  // namespace sb
