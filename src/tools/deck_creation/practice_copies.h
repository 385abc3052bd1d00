// The editor's decks as computer opponents. They are offered in every practice battle for the rest
// of the run, so they live on the node of the player-data manager, whose list they take over.
#pragma once

#include <deque>

#include "cards/decks/prebuilt_deck.h"
#include "tools/deck_creation/menu_deck_creation.h"

namespace sb {

class PracticeCopies : public Component {
 public:
  // Null without a player-data manager.
  static PracticeCopies* Find();

  const std::vector<const PrebuiltDeck*>& Decks() const { return offered.deckCollection; }

  // Replaces the first deck of the same name, or else comes last. Returns its position.
  int Offer(const MenuDeckCreation::CustomEnemy& enemy);
  void Withdraw(const std::string& deckName);

  // The editor's position of the deck played last, by which it is found again: names may repeat.
  int playedRecord = -1;

 private:
  const RawCardScript& MakeWarlord(const MenuDeckCreation::CustomEnemy& enemy);

  DeckCollection offered;
  // Like authored content, these never move or go: the record of a battle may point to them.
  std::deque<PrebuiltDeck> decks;
  std::deque<RawCardScript> warlords;
};

}  // namespace sb
