/*
 * Keeps cards in two forms, a list in the order of adding and a map from id to card, both filled
 * by Add. The pointers are borrowed, so the cards must outlive the collection.
 */
#include "cards/decks/cards_collection.h"

#include <algorithm>
#include <tuple>

#include "cards/model/raw_card_script.h"

namespace sb {

void CardsCollection::Add(const RawCardScript* card) {
  cardLibrary.push_back(card);
  // A repeated id lengthens the list, but the map keeps its first card.
  uniqueCards.try_emplace(card->uniqueId, card);
}

const RawCardScript* CardsCollection::GetCard(std::string_view id) const {
  const auto found = uniqueCards.find(id);
  return found == uniqueCards.end() ? nullptr : found->second;
}

std::vector<const RawCardScript*> CardsCollection::GetCardsInArmy(CardArmy army) const {
  std::vector<const RawCardScript*> cards = cardLibrary;
  std::erase_if(cards, [army](const RawCardScript* card) { return card->cardArmy != army; });
  // Sorts a copy, so cardLibrary keeps its order. Cards equal in cost and name stay in authored
  // order.
  std::ranges::stable_sort(cards, {}, [](const RawCardScript* card) {
    return std::tie(card->manaCost, card->cardName);
  });
  return cards;
}

int CardsCollection::CountCopiesOfCard(const RawCardScript* card) const {
  return static_cast<int>(std::ranges::count(cardLibrary, card));
}

int CardsCollection::GetIndexOf(const RawCardScript* card) const {
  const auto found = std::ranges::find(cardLibrary, card);
  return found == cardLibrary.end() ? 0 : static_cast<int>(found - cardLibrary.begin());
}

}  // namespace sb
