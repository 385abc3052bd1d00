/*
 * Makes decks from parts, from another deck, from a prebuilt deck or from a saved record, and
 * turns them back into such a record. In memory a deck points to card definitions that it does not
 * own, while the record holds their ids, so loading has to look each one up. AddCard applies the
 * limits on size and copies; the constructors take their cards as given.
 */
#include "cards/decks/card_deck.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"

namespace sb {
namespace {

const RawCardScript* FindById(const CardDeck::Cards& cards, const std::string& id) {
  const auto found = std::ranges::find(cards, id, &RawCardScript::uniqueId);
  return found == cards.end() ? nullptr : *found;
}

}  // namespace

CardDeck::CardDeck(std::string name, const RawCardScript* hero, Cards cards, int indexForHero)
    : deckName(std::move(name)),
      deckId(Random::Guid()),
      deckHero(hero),
      cardLibrary(std::move(cards)),
      deckIndexForHero(indexForHero) {}

CardDeck::CardDeck(std::string name, const CardDeck& deckToCopy, int indexForHero)
    : CardDeck(std::move(name), deckToCopy.deckHero, deckToCopy.cardLibrary, indexForHero) {
  // The delegated constructor knows only deckHero. Without this, a copy of a deck with an unknown
  // warlord would be saved with no warlord id.
  savedHeroId = deckToCopy.savedHeroId;
}

CardDeck::CardDeck(const PrebuiltDeck& prebuiltDeck)
    : CardDeck(prebuiltDeck.deckName, prebuiltDeck.deckHero, prebuiltDeck.cardLibrary, 0) {
  prebuiltDeckId = prebuiltDeck.deckId;
}

CardDeck::CardDeck(const PrebuiltDeck& prebuiltDeck, int indexForHero) : CardDeck(prebuiltDeck) {
  deckIndexForHero = indexForHero;
  lastEditTime = Clock::LocalNow();
}

CardDeck::CardDeck(const CustomDeckData& deckInfo, const Cards& fullCardCollection,
                   const Cards& fullHeroCollection)
    : deckName(deckInfo.deckName),
      deckId(deckInfo.uniqueId),
      deckHero(FindById(fullHeroCollection, deckInfo.heroID)),
      deckIndexForHero(deckInfo.deckIndex),
      lastEditTime(deckInfo.lastEditTime),
      savedHeroId(deckInfo.heroID) {
  // The order of the saved cards is kept. An id that is skipped here will also be absent from the
  // next GetSerialData, unlike an unknown warlord's, which savedHeroId preserves.
  for (const std::string& id : deckInfo.cardID) {
    if (id.empty()) {
      Log::Info("The deck {} has an empty place", deckName);
    } else if (const RawCardScript* card = FindById(fullCardCollection, id)) {
      cardLibrary.push_back(card);
    } else {
      Log::Error("The deck {} holds the unknown card {}", deckName, id);
    }
  }
}

CustomDeckData CardDeck::GetSerialData() const {
  std::vector<std::string> cardIds;
  for (const RawCardScript* card : cardLibrary) cardIds.push_back(card->uniqueId);
  return {.deckName = deckName,
          .uniqueId = deckId,
          .heroID = deckHero ? deckHero->uniqueId : savedHeroId,
          .cardID = std::move(cardIds),
          .deckIndex = deckIndexForHero,
          .lastEditTime = lastEditTime};
}

// The card must not be null, since GetSerialData reads the id of each entry.
bool CardDeck::AddCard(const RawCardScript* card) {
  // A loaded deck can exceed the limit, which makes the count negative: 32 cards with a deckSize
  // of 30 give -2, so the test is not for zero alone.
  if (EmptySlotsCount() <= 0) {
    Log::Info("The deck {} is full", deckName);
    return false;
  }
  if (CardCopiesInDeck(card) >= GameStaticData::maxCardsCopiesInDeck) {
    Log::Info("The deck {} takes no more copies of {}", deckName, card->uniqueId);
    return false;
  }
  cardLibrary.push_back(card);
  return true;
}

void CardDeck::RemoveCard(const RawCardScript* card) {
  // Takes out the first copy only, and does nothing when there is none.
  const auto found = std::ranges::find(cardLibrary, card);
  if (found != cardLibrary.end()) cardLibrary.erase(found);
}

int CardDeck::EmptySlotsCount() const { return GameStaticData::deckSize - CardCount(); }

int CardDeck::CardCopiesInDeck(const RawCardScript* card) const {
  return static_cast<int>(std::ranges::count(cardLibrary, card));
}

}  // namespace sb
