#include "cards/decks/deck_names.h"

#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/prebuilt_deck.h"
#include "engine/localization.h"

namespace sb {
namespace {

std::string NameTerm(const std::string& deckId) { return "MenuDeck/SealedDeckName/" + deckId; }

std::string TranslatedOr(const std::string& deckId, const std::string& givenName) {
  const std::string& translated = Translate(NameTerm(deckId));
  return translated.empty() ? givenName : translated;
}

bool IsAnyNameOf(const PrebuiltDeck& authored, const std::string& name) {
  if (name == authored.deckName) return true;
  for (const Language& language : Localization::Languages()) {
    if (name == Localization::TranslateIn(language.code, NameTerm(authored.deckId))) return true;
  }
  return false;
}

// A deck read back from a save no longer knows what it was made from. While it keeps the name of
// one of its warlord's authored decks, in any language, it is that deck to the player.
std::string AuthoredDeckNamed(const CardDeck& deck) {
  if (!deck.deckHero || deck.deckName.empty()) return {};
  for (const PrebuiltDeck* authored : GameContent::Get().AllDecks()) {
    if (authored->deckHero == deck.deckHero && IsAnyNameOf(*authored, deck.deckName))
      return authored->deckId;
  }
  return {};
}

}  // namespace

std::string DisplayedDeckName(const CardDeck& deck) {
  const std::string madeFrom =
      deck.prebuiltDeckId.empty() ? AuthoredDeckNamed(deck) : deck.prebuiltDeckId;
  return madeFrom.empty() ? deck.deckName : TranslatedOr(madeFrom, deck.deckName);
}

std::string DisplayedDeckName(const PrebuiltDeck& deck) {
  return TranslatedOr(deck.deckId, deck.deckName);
}

}  // namespace sb
