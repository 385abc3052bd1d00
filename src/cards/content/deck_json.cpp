// The written form of a prebuilt deck.
#include "cards/content/game_content.h"
#include "cards/content/object_reader.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

constexpr int kMaxCopies = 99;

// The lookup goes through cardCollection, which holds neither heroes nor hero skills, so their ids
// fail here just like unknown ones. Each copy is one more pointer to the same definition: {"a": 2,
// "b": 1} gives a, a, b.
void AddCopies(const JsonCursor& json, std::string_view id, std::size_t copies,
               PrebuiltDeck& deck) {
  const RawCardScript* card = GameContent::Get().cardCollection.GetCard(id);
  if (!card) json.Fail("the id of a minion, a building or a spell");
  deck.cardLibrary.insert(deck.cardLibrary.end(), copies, card);
}

// ["a", "a", "b"] or {"a": 2, "b": 1}
void ReadCards(const JsonCursor& json, PrebuiltDeck& deck) {
  if (json.Value().is_array()) {
    for (const JsonCursor& id : json.Items()) AddCopies(id, id.Text(), 1, deck);
  } else {
    for (const JsonCursor& entry : json.Members())
      AddCopies(entry, entry.Key(), entry.Integer(1, kMaxCopies), deck);
  }
}

}  // namespace

void ReadJson(const JsonCursor& json, PrebuiltDeck& deck) {
  ObjectReader in(json);
  in.Require("deckId", deck.deckId);
  in.Require("deckName", deck.deckName);
  in.Require("deckHero", deck.deckHero);
  in.Read("chosenHeroPower", deck.chosenHeroPower);
  in.Read("chosenHeroTrait", deck.chosenHeroTrait);
  in.Read("chosenDefenseBonus", deck.chosenDefenseBonus);
  in.Read("aiLevel", deck.aiLevel);
  in.Read("skipMulliganAndInitialDraw", deck.skipMulliganAndInitialDraw);
  in.Read("specialBattleAudio", deck.specialBattleAudio);
  if (const auto cards = in.Take("cardLibrary")) ReadCards(*cards, deck);
  in.Finish();
  // Any card type but hero is refused here. Require has already failed if the key was missing, so
  // deckHero has been read by now.
  if (deck.deckHero->cardType != CardTypeOptions::hero) json.Fail("a warlord as deckHero");
}

// Finds only decks that are already in decksById, which is why LoadDecks resolves references in a
// second pass.
void ReadJson(const JsonCursor& json, const PrebuiltDeck*& deck) {
  deck = GameContent::Get().FindDeck(json.Text());
  if (!deck) json.Fail("the id of a deck");
}

}  // namespace sb
