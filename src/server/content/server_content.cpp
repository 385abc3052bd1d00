#include "server/content/server_content.h"

#include <algorithm>

#include "base/files.h"
#include "base/json.h"

namespace sb {
namespace {

// Visits each entry of each file in a folder of content/. Keys that only the game reads pass.
void ForEachEntry(const char* folder, auto visit) {
  for (const std::filesystem::path& file : JsonFilesIn(ContentFolder() / folder)) {
    const Json json = ParseJsonFile(file);
    const JsonCursor root(json, JsonRules::Wire, file.native());
    for (const JsonCursor& entry : root.Items()) visit(file.stem().string(), entry);
  }
}

// Its cards are ["a", "a", "b"] or {"a": 2, "b": 1}.
DeckFacts ReadDeck(const JsonCursor& json) {
  DeckFacts deck;
  ReadJson(json, deck);
  const std::optional<JsonCursor> cards = json.Member("cardLibrary");
  if (cards && cards->Value().is_array()) {
    for (const JsonCursor& id : cards->Items()) ++deck.copies[id.Text()];
  } else if (cards) {
    ReadJson(*cards, deck.copies);
  }
  return deck;
}

ServerContent Load() {
  ServerContent content{.catalogue = AuthoredCatalogue()};
  ForEachEntry("cards", [&](const std::string&, const JsonCursor& entry) {
    ReadJson(entry, content.cards.emplace_back());
  });
  // An entry is a deck, or the id of one that is written out elsewhere.
  ForEachEntry("decks", [&](const std::string& list, const JsonCursor& entry) {
    if (!entry.IsText()) content.decks.push_back(ReadDeck(entry));
    content.deckLists[list].push_back(entry.IsText() ? entry.Text() : content.decks.back().deckId);
  });
  return content;
}

}  // namespace

const ServerContent& ServerContent::Shipped() {
  static const ServerContent content = Load();
  return content;
}

const CardFacts* ServerContent::FindCard(std::string_view uniqueId) const {
  const auto found = std::ranges::find(cards, uniqueId, &CardFacts::uniqueId);
  return found == cards.end() ? nullptr : &*found;
}

const DeckFacts* ServerContent::FindDeck(std::string_view deckId) const {
  const auto found = std::ranges::find(decks, deckId, &DeckFacts::deckId);
  return found == decks.end() ? nullptr : &*found;
}

}  // namespace sb
