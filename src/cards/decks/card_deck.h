// One of the player's decks: a warlord, a name and up to thirty cards.
#pragma once

#include <string>
#include <vector>

#include "cards/decks/saved_records.h"

namespace sb {

class RawCardScript;
struct PrebuiltDeck;

class CardDeck {
 public:
  using Cards = std::vector<const RawCardScript*>;

  // Each of these makes a deck with a new id.
  CardDeck(std::string name, const RawCardScript* hero, Cards cards, int indexForHero);
  CardDeck(std::string name, const CardDeck& deckToCopy, int indexForHero);
  explicit CardDeck(const PrebuiltDeck& prebuiltDeck);
  CardDeck(const PrebuiltDeck& prebuiltDeck, int indexForHero);

  // Rebuilds a saved deck. Cards that no longer exist are left out.
  CardDeck(const CustomDeckData& deckInfo, const Cards& fullCardCollection,
           const Cards& fullHeroCollection);
  CustomDeckData GetSerialData() const;

  std::string deckName;
  std::string deckId;
  std::string prebuiltDeckId;  // Of the deck that it was made from, if any.
  // Null for a saved deck whose warlord is unknown. Such a deck is kept, but cannot be played.
  const RawCardScript* deckHero = nullptr;
  Cards cardLibrary;  // One entry for each copy.
  int deckIndexForHero = 0;
  bool syncedToServer = false;
  DateTime lastEditTime;  // On the local clock.

  // False when the deck is full or has all the copies allowed.
  bool AddCard(const RawCardScript* card);
  void RemoveCard(const RawCardScript* card);
  int CardCount() const { return static_cast<int>(cardLibrary.size()); }
  int EmptySlotsCount() const;
  int CardCopiesInDeck(const RawCardScript* card) const;

  bool operator==(const CardDeck& other) const { return deckId == other.deckId; }

 private:
  std::string savedHeroId;  // Written back when the warlord is unknown.
};

}  // namespace sb
