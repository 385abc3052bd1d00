#include "cards/decks/deck_names.h"

#include "cards/decks/card_deck.h"
#include "cards/decks/prebuilt_deck.h"
#include "engine/localization.h"

namespace sb {
namespace {

std::string TranslatedOr(const std::string& deckId, const std::string& givenName) {
  const std::string& translated = Translate("MenuDeck/SealedDeckName/" + deckId);
  return translated.empty() ? givenName : translated;
}

}  // namespace

std::string DisplayedDeckName(const CardDeck& deck) {
  return TranslatedOr(deck.prebuiltDeckId, deck.deckName);
}

std::string DisplayedDeckName(const PrebuiltDeck& deck) {
  return TranslatedOr(deck.deckId, deck.deckName);
}

}  // namespace sb
