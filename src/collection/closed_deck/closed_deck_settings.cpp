/*
 * Builds candidate lists out of the starter, advanced and non-warlord pools. Each call fills a new
 * vector, so a caller may reorder or shrink the result and leave the pools as they were, while the
 * decks pointed to stay shared. Warlords are told apart by pointer, not by name or id.
 */
#include "collection/closed_deck/closed_deck_settings.h"

#include "cards/decks/prebuilt_deck.h"

namespace sb {

ClosedDeckSettings::Decks ClosedDeckSettings::GetAllAvailableDecks() const {
  Decks decks = starterWarlordDecks;
  decks.insert(decks.end(), advancedWarlordDecks.begin(), advancedWarlordDecks.end());
  decks.insert(decks.end(), nonWarlordDecks.begin(), nonWarlordDecks.end());
  return decks;
}

ClosedDeckSettings::Decks ClosedDeckSettings::GetAdvancedDecksExcludingWarlord(
    const RawCardScript* warlordExcluded) const {
  Decks decks = advancedWarlordDecks;
  for (const PrebuiltDeck* deck : starterWarlordDecks) {
    // Only the starter pool is filtered. An advanced deck of the excluded warlord stays in the
    // result.
    if (deck->deckHero != warlordExcluded) decks.push_back(deck);
  }
  return decks;
}

ClosedDeckSettings::Decks ClosedDeckSettings::GetBossDecksExcludingWarlords(
    const RawCardScript* warlordExcluded1, const RawCardScript* warlordExcluded2) const {
  Decks decks = nonWarlordDecks;
  std::erase_if(decks, [&](const PrebuiltDeck* deck) {
    return deck->deckHero == warlordExcluded1 || deck->deckHero == warlordExcluded2;
  });
  return decks;
}

}  // namespace sb
