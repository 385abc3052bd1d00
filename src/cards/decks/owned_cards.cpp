/*
 * Keeps the count of owned copies per card and marks first copies as new. AddCard is the only
 * function here that inserts entries, and RemoveCard only lowers a count, so an entry outlives its
 * last copy. The new mark goes on both the entry and the shared definition.
 */
#include "cards/decks/owned_cards.h"

#include <algorithm>

#include "base/log.h"
#include "cards/model/expansions.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// The second flag is the one that BasicCardScript::ShowCardFront reads to switch on a face's
// label.
void MarkAsNew(OwnedCard& owned) {
  owned.isNewCard = true;
  owned.cardScript->isNew = true;
}

}  // namespace

OwnedCard::OwnedCard(const RawCardScript* cardScript, int numberOfCopies, bool newCard)
    : cardScript(cardScript), numberOfCopies(numberOfCopies) {
  if (newCard && numberOfCopies == 1) MarkAsNew(*this);
}

bool OwnedCard::active() const { return IsExpansionActive(cardScript->expansionPack); }

void FullOwnedCardCollection::AddCard(const RawCardScript* card, bool newCard, int copies) {
  if (!card) return Log::Error("A card that does not exist cannot be added to the collection");
  if (copies <= 0) return;
  auto owned = std::ranges::find(ownedCards, card, &OwnedCard::cardScript);
  // The entry starts at 0 copies so that the next line can still tell a first copy: adding 2 new
  // copies at once marks the card, which the constructor alone would not do. The returned iterator
  // replaces the old one, as insertion may move the vector's storage.
  if (owned == ownedCards.end()) owned = ownedCards.insert(owned, OwnedCard(card, 0, false));
  if (newCard && owned->numberOfCopies == 0) MarkAsNew(*owned);
  owned->numberOfCopies += copies;
}

void FullOwnedCardCollection::RemoveCard(std::string_view cardId, int numCards) {
  const auto owned = std::ranges::find_if(ownedCards, [cardId](const OwnedCard& entry) {
    return entry.cardScript->uniqueId == cardId;
  });
  // All or nothing: with 3 owned, asking for 4 logs a warning and leaves 3.
  if (owned == ownedCards.end() || numCards < 0 || numCards > owned->numberOfCopies) {
    return Log::Warning("The collection cannot give up {} of {}", numCards, cardId);
  }
  owned->numberOfCopies -= numCards;
}

void FullOwnedCardCollection::RemoveCard(const RawCardScript* card) {
  RemoveCard(card->uniqueId, 1);
}

int FullOwnedCardCollection::GetOwnedCopies(const RawCardScript* card) const {
  const auto owned = std::ranges::find(ownedCards, card, &OwnedCard::cardScript);
  return owned == ownedCards.end() ? 0 : owned->numberOfCopies;
}

}  // namespace sb
