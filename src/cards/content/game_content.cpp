/*
 * Builds the single GameContent on first use and answers lookups by id from it. Cards and decks
 * are loaded in passes: definitions are indexed first and references to them resolved afterwards,
 * so a reference may come before what it names. The pointers handed out lead into containers that
 * this object owns. Readers that ask for content during loading get the half-built object, so the
 * load order decides what they can find.
 */
#include "cards/content/game_content.h"

#include <deque>

#include "base/files.h"
#include "cards/content/card_json.h"
#include "cards/content/object_reader.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

// Reading a reference asks Get() for the content while that is still being constructed.
GameContent* beingLoaded = nullptr;

// The destructor also runs when loading throws, so beingLoaded does not outlive the failed object
// and the next Get() starts the construction afresh.
struct LoadingScope {
  explicit LoadingScope(GameContent* content) { beingLoaded = content; }
  ~LoadingScope() { beingLoaded = nullptr; }
};

// A parsed file, which stays in place for as long as cursors point into it.
struct Document {
  explicit Document(std::filesystem::path path)
      : file(std::move(path)), json(ParseJsonFile(file)) {}
  Document(const Document&) = delete;

  // Declaration order is initialization order: json is parsed from file, and root refers to both,
  // so root must come last.
  std::filesystem::path file;
  Json json;
  JsonCursor root{json, JsonRules::Content, file.native()};
};

// A deque adds at the end without moving its elements, which Document needs as it can be neither
// copied nor moved.
std::deque<Document> ParseFolder(std::string_view folder) {
  std::deque<Document> documents;
  for (const auto& file : JsonFilesIn(ContentFolder() / folder)) documents.emplace_back(file);
  return documents;
}

struct DeviceTable {
  VarsDevice &mobile, &desktop;
  SB_FIELDS(mobile, desktop)
};

struct ScenarioTable {
  ScenarioVariables &standard, &tutorial, &editor;
  SB_FIELDS(standard, tutorial, editor)
};

}  // namespace

GameContent::GameContent() {
  const LoadingScope scope(this);
  // Steps refer to these animations by name, so they must be in place before LoadCards. Decks in
  // turn look up cards.
  ReadContentFile(ContentFolder() / "tuning/ability_anims.json", abilityAnims);
  LoadCards();
  LoadDecks();
  LoadTables();
}

GameContent::~GameContent() = default;

GameContent& GameContent::Instance() {
  // Reaching the static below again during its own initialization would be undefined behavior.
  if (beingLoaded) return *beingLoaded;
  static GameContent content;
  return content;
}

const GameContent& GameContent::Get() { return Instance(); }

const RawCardScript* GameContent::AddCards(std::string_view json) {
  GameContent& content = Instance();
  const Json document = ParseJson(json);
  const JsonCursor root(document, JsonRules::Content);
  const std::size_t first = content.cards.size();
  try {
    content.DefineCards(OneOrMore(root));
  } catch (const JsonError&) {
    // DefineCards fills heroCollection and cardCollection only after all reading has succeeded, so
    // just these two containers need undoing. With 200 cards before and a list whose second id is
    // a duplicate, size is 201 here, and one card is taken out again.
    for (; content.cards.size() > first; content.cards.pop_back()) {
      content.cardsById.erase(content.cards.back()->uniqueId);
    }
    throw;
  }
  return content.cards.size() > first ? content.cards[first].get() : nullptr;
}

const RawCardScript* GameContent::FindCard(std::string_view id) const {
  const auto found = cardsById.find(id);
  return found == cardsById.end() ? nullptr : found->second;
}

std::vector<const RawCardScript*> GameContent::AllCards() const {
  std::vector<const RawCardScript*> all;
  for (const auto& card : cards) all.push_back(card.get());
  return all;
}

const PrebuiltDeck* GameContent::FindDeck(std::string_view deckId) const {
  const auto found = decksById.find(deckId);
  return found == decksById.end() ? nullptr : &found->second;
}

std::vector<const PrebuiltDeck*> GameContent::AllDecks() const {
  std::vector<const PrebuiltDeck*> all;
  for (const auto& [id, deck] : decksById) all.push_back(&deck);
  return all;
}

const DeckCollection& GameContent::Decks(std::string_view name) const {
  // Static, so that the reference returned for an unknown name stays valid.
  static const DeckCollection kNone;
  const auto found = deckCollections.find(name);
  return found == deckCollections.end() ? kNone : found->second;
}

void GameContent::LoadCards() {
  const std::deque<Document> documents = ParseFolder("cards");
  std::vector<JsonCursor> sources;
  for (const Document& document : documents) {
    for (const JsonCursor& source : document.root.Items()) sources.push_back(source);
  }
  DefineCards(sources);
}

void GameContent::DefineCards(const std::vector<JsonCursor>& sources) {
  std::vector<RawCardScript*> added;
  for (const JsonCursor& source : sources) {
    auto card = std::make_unique<RawCardScript>();
    ReadCardIdentity(source, *card);
    if (!cardsById.try_emplace(card->uniqueId, card.get()).second)
      source.Fail("a uniqueId that no other card has");
    added.push_back(cards.emplace_back(std::move(card)).get());
  }

  // By now every id of the batch is known, so a card may name one that comes later. Item i of
  // sources belongs to item i of added.
  for (std::size_t i = 0; i < added.size(); ++i) ReadCardDetails(sources[i], *added[i]);

  for (const RawCardScript* card : added) {
    card->RegisterTerms();
    // Heroes kept out of the album and hero skills enter neither collection; FindCard and AllCards
    // still give them.
    if (card->cardType == CardTypeOptions::hero) {
      if (!card->notInAlbum) heroCollection.Add(card);
    } else if (!card->IsHeroSkill()) {
      cardCollection.Add(card);
    }
  }
}

// An entry of a file is a deck, or the id of a deck that is written out elsewhere.
void GameContent::LoadDecks() {
  const std::deque<Document> documents = ParseFolder("decks");
  for (const Document& document : documents) {
    for (const JsonCursor& entry : document.root.Items()) {
      if (entry.IsText()) continue;
      PrebuiltDeck deck;
      ReadJson(entry, deck);
      if (!decksById.try_emplace(deck.deckId, deck).second)
        entry.Fail("a deckId that no other deck has");
    }
  }

  // All decks are defined by now, so an id may stand in an earlier file than its deck.
  for (const Document& document : documents) {
    auto& list = deckCollections[document.file.stem()].deckCollection;
    for (const JsonCursor& entry : document.root.Items()) {
      // For a written-out deck, the first pass has already made sure that deckId is there.
      ReadJson(entry.IsText() ? entry : *entry.Member("deckId"), list.emplace_back());
    }
  }
}

void GameContent::LoadTables() {
  const std::filesystem::path& folder = ContentFolder();
  DeviceTable devices{mobileVariables, desktopVariables};
  ScenarioTable scenarios{defaultScenario, tutorialScenario, editorScenario};
  ReadContentFile(folder / "tuning/global.json", globalVars);
  ReadContentFile(folder / "tuning/devices.json", devices);
  ReadContentFile(folder / "tuning/scenarios.json", scenarios);
  ReadContentFile(folder / "art/card_sprites.json", cardSprites);
  ReadContentFile(folder / "art/sound_table.json", soundCollection);
}

}  // namespace sb
