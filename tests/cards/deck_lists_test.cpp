// What must hold of the authored decks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/math.h"
#include "cards/content/game_content.h"
#include "cards/decks/card_deck.h"
#include "cards/decks/deck_names.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/localization.h"
#include "player/profile/player_content.h"
#include "support/starter_decks.h"

namespace sb {
namespace {

// Returns a reference into the loaded content, so nothing is copied and the list stays owned by
// GameContent.
const auto& Decks(std::string_view file) { return GameContent::Get().Decks(file).deckCollection; }

// Shared by the tests below. It reads deckHero without a check, so the deck must have a warlord.
// The trace adds the deck's id to each failure reported inside.
void ExpectLegal(const PrebuiltDeck& deck) {
  SCOPED_TRACE(deck.deckId);
  EXPECT_EQ(Count(deck.cardLibrary), GameStaticData::deckSize);
  const CardArmy army = deck.deckHero->cardArmy;
  for (const RawCardScript* card : deck.cardLibrary) {
    // Counted anew for every card, so a card with too many copies fails once for each copy, not
    // once for the deck.
    EXPECT_LE(std::ranges::count(deck.cardLibrary, card), GameStaticData::maxCardsCopiesInDeck);
    EXPECT_FALSE(card->notInAlbum) << card->uniqueId;
    // A neutral warlord may lead cards of any army; another warlord only neutral cards and those
    // of its own army.
    EXPECT_TRUE(army == CardArmy::Neutral || card->cardArmy == CardArmy::Neutral ||
                card->cardArmy == army)
        << card->uniqueId;
  }
}

TEST(DeckLists, EveryPoolHoldsEnoughLegalDecksWithNamesOfTheirOwn) {
  // Each number is the fewest decks the pool may hold. The 0 lets "custom" be empty, though its
  // decks are still checked.
  const std::pair<const char*, int> pools[] = {
      {"practice", 4},    {"custom", 0},      {"ranked_wood", 1},    {"ranked_low", 1},
      {"ranked_mid", 1},  {"ranked_high", 1}, {"closed_starter", 3}, {"closed_advanced", 2},
      {"closed_boss", 4}, {"events", 1}};
  // One set for all pools, so a practice deck and an event deck may not share a name either.
  std::set<std::string> names;
  for (const auto& [file, least] : pools) {
    EXPECT_GE(Count(Decks(file)), least) << file;
    for (const PrebuiltDeck* deck : Decks(file)) {
      ExpectLegal(*deck);
      EXPECT_TRUE(names.insert(deck->deckName).second) << deck->deckName;
    }
  }

  EXPECT_GE(Count(PlayerContent::Load().randomNames), 10) << "the names of stand-in players";

  // Holds warlords and not decks: two boss decks under the same warlord fail even if their cards
  // differ.
  std::set<const RawCardScript*> bosses;
  for (const PrebuiltDeck* deck : Decks("closed_boss"))
    EXPECT_TRUE(bosses.insert(deck->deckHero).second) << deck->deckId;
}

// No pack holds a basic card, so one that no starter deck grants could never be owned.
TEST(DeckLists, TheStarterDecksFillUpToThirtyAndGrantEveryBasicCard) {
  const std::vector<PrebuiltDeck> starters = StarterDecks();
  EXPECT_EQ(Count(starters), 6);
  for (const PrebuiltDeck& deck : starters) ExpectLegal(deck);

  std::set<const RawCardScript*> granted;
  // Collects from the authored lists rather than from the starters above, so a card counts as
  // granted only if a "prebuilt" deck names it.
  for (const PrebuiltDeck* deck : Decks("prebuilt"))
    granted.insert(deck->cardLibrary.begin(), deck->cardLibrary.end());
  for (const RawCardScript* card : GameContent::Get().cardCollection.cardLibrary) {
    // A Spanish name marks a shipped card, as cards added by tests have no translation.
    const bool isAuthored = Localization::HasTerm("es", "Card_Name/" + card->uniqueId);
    if (card->notInAlbum || !isAuthored) continue;  // Other tests add cards of their own.
    // Compares two truths, so it fails both for a basic card (rarity 0) that no deck grants and
    // for a rarer card that one does.
    EXPECT_EQ(granted.contains(card), card->cardRarity == 0) << card->uniqueId;
  }
}

TEST(DeckLists, DecksThatAPlayerHoldsAreNamedInEveryLanguage) {
  for (const char* file : {"prebuilt", "closed_starter", "closed_advanced", "closed_boss"}) {
    for (const PrebuiltDeck* deck : Decks(file)) {
      for (const Language& language : Localization::Languages()) {
        // The term is built from the deck's id and not its name, so changing an id leaves its
        // translations behind.
        EXPECT_TRUE(Localization::HasTerm(language.code, "MenuDeck/SealedDeckName/" + deck->deckId))
            << language.code << " " << deck->deckId;
      }
    }
  }
}

// A deck read back from a save has forgotten which authored deck it was made from, but not its
// name.
TEST(DeckLists, AStarterDeckReadBackIsNamedInThePlayersLanguage) {
  const CardDeck::Cards heroes{GameContent::Get().FindCard("orc_warlord")};
  // Rebuilds a deck as a save would give it: a name and a warlord, with no card known and no link
  // to an authored deck.
  const auto saved = [&](std::string name) {
    return DisplayedDeckName(CardDeck(
        CustomDeckData{.deckName = name, .uniqueId = "d", .heroID = "orc_warlord"}, {}, heroes));
  };
  Localization::SetLanguage("es");
  // The name is matched together with the warlord. A known name is translated, one already in
  // Spanish stays, and an unknown or empty one comes back untouched.
  EXPECT_EQ(saved("Stampede"), "Estampida");
  EXPECT_EQ(saved("Estampida"), "Estampida");
  EXPECT_EQ(saved("Hold the Line"), "Hold the Line");  // Another warlord's.
  EXPECT_EQ(saved("Mi horda"), "Mi horda");
  EXPECT_EQ(saved(""), "");
  Localization::SetLanguage("en");
  // The saved name may be in a language other than the current one: here the Spanish name is
  // recognised and turned back into English.
  EXPECT_EQ(saved("Estampida"), "Stampede");
}

}  // namespace
}  // namespace sb
