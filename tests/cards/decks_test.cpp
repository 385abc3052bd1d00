/*
 * Tests the building of decks, their way through save data, and the counting of owned cards.
 * Definitions are made on the spot with little more than an id. Decks and collections are given
 * pointers to them, so each definition is declared before its user and outlives it.
 */
#include <gmock/gmock.h>

#include "cards/decks/card_deck.h"
#include "cards/decks/owned_cards.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

using testing::ElementsAre;

RawCardScript Card(std::string id) {
  RawCardScript card;
  card.uniqueId = std::move(id);
  return card;
}

TEST(CardDeck, TakesTwoCopiesAndThirtyCardsWithoutTouchingItsPrebuiltDeck) {
  const RawCardScript filler = Card("filler"), wolf = Card("wolf"), bear = Card("bear");
  PrebuiltDeck prebuilt;
  // Written straight into the library, past the limits of AddCard. With two wolves and a bear the
  // deck reaches 30, so the second bear is refused for size, not for copies.
  prebuilt.cardLibrary.assign(27, &filler);

  CardDeck deck(prebuilt);
  EXPECT_TRUE(deck.AddCard(&wolf) && deck.AddCard(&wolf));
  EXPECT_FALSE(deck.AddCard(&wolf));
  EXPECT_TRUE(deck.AddCard(&bear));
  EXPECT_FALSE(deck.AddCard(&bear));
  deck.RemoveCard(&wolf);
  EXPECT_EQ(deck.CardCopiesInDeck(&wolf), 1);
  EXPECT_EQ(prebuilt.cardLibrary.size(), 27u);
  EXPECT_NE(deck, CardDeck("Copy", deck, 1));
}

TEST(CardDeck, ASavedDeckLosesUnknownCardsButKeepsAnUnknownWarlordsId) {
  const RawCardScript wolf = Card("wolf");
  // Of the four saved ids only the two wolves can be found; the empty one and "dodo" are dropped.
  const CustomDeckData saved{"Pack", "id", "gone", {"wolf", "", "dodo", "wolf"}, 3, {42}};
  const CardDeck deck(saved, {&wolf}, {});
  EXPECT_EQ(deck.deckHero, nullptr);

  const CustomDeckData again = deck.GetSerialData();
  // deckHero is null, yet the id survives, so saving again does not lose the warlord.
  EXPECT_EQ(again.heroID, "gone");
  EXPECT_EQ(again.uniqueId, "id");
  EXPECT_EQ(again.lastEditTime, saved.lastEditTime);
  EXPECT_THAT(again.cardID, ElementsAre("wolf", "wolf"));
}

TEST(OwnedCards, OnlyAFirstCopyIsNewAndOnlyOwnedCopiesCanGo) {
  const RawCardScript wolf = Card("wolf");
  FullOwnedCardCollection collection;
  collection.AddCard(&wolf, false);
  // Asks for the new mark, but a copy is already owned, so the mark stays off.
  collection.AddCard(&wolf, true);
  EXPECT_FALSE(wolf.isNew);

  // Asking for 3 of 2 copies removes none instead of emptying the entry, and a negative count adds
  // none.
  collection.RemoveCard("wolf", 3);
  collection.RemoveCard("wolf", -1);
  EXPECT_EQ(collection.GetOwnedCopies(&wolf), 2);
  collection.RemoveCard("wolf", 2);
  collection.RemoveCard(&wolf);
  // The entry remains with 0 copies, so the next AddCard counts as a first copy and sets both
  // marks.
  ASSERT_EQ(collection.ownedCards.size(), 1u);
  EXPECT_EQ(collection.GetOwnedCopies(&wolf), 0);

  collection.AddCard(&wolf, true);
  EXPECT_TRUE(wolf.isNew && collection.ownedCards[0].isNewCard);
}

}  // namespace
}  // namespace sb
