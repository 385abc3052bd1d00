// The cards that the player owns, with their numbers of copies.
#pragma once

#include <string_view>
#include <vector>

namespace sb {

class RawCardScript;

struct OwnedCard {
  // Only a first copy is marked as new.
  OwnedCard(const RawCardScript* cardScript, int numberOfCopies, bool newCard);

  const RawCardScript* cardScript;
  int numberOfCopies;      // An entry stays when this reaches 0.
  bool isNewCard = false;  // Not looked at yet.

  // Whether the card's expansion is open to the player.
  bool active() const;
};

class FullOwnedCardCollection {
 public:
  FullOwnedCardCollection() = default;
  explicit FullOwnedCardCollection(std::vector<OwnedCard> cards) : ownedCards(std::move(cards)) {}

  std::vector<OwnedCard> ownedCards;  // At most one for each definition.

  // Only a first copy can be marked as new.
  void AddCard(const RawCardScript* card, bool newCard, int copies = 1);
  // Asking for more copies than are owned removes none.
  void RemoveCard(std::string_view cardId, int numCards);
  void RemoveCard(const RawCardScript* card);
  int GetOwnedCopies(const RawCardScript* card) const;
};

}  // namespace sb
