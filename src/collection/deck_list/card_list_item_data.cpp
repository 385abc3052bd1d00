/*
 * Turns a deck's loose cards into sorted entries with copy counts and the cost to show. Cards are
 * matched by pointer, so copies merge only when they share one script object.
 */
#include "collection/deck_list/card_list_item_data.h"

#include <algorithm>

#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"

namespace sb {

CardListItemData::CardListItemData(const RawCardScript* rawCard, int numberOfCopies,
                                   bool secondArmy)
    : rawCard(rawCard),
      numberOfCopies(numberOfCopies),
      secondArmy(secondArmy),
      adjustedManaCost(rawCard->manaCost + (secondArmy ? GameStaticData::secondArmyExtraCost : 0)) {
}

// A neutral warlord has no second army, and a neutral card never belongs to one.
bool IsSecondArmyCard(const RawCardScript& card, CardArmy warlordArmy) {
  return warlordArmy != CardArmy::Neutral && card.cardArmy != CardArmy::Neutral &&
         card.cardArmy != warlordArmy;
}

std::vector<CardListItemData> ListDeckCards(std::vector<const RawCardScript*> cards,
                                            CardArmy warlordArmy) {
  std::erase(cards, nullptr);
  std::ranges::stable_sort(cards, {}, &RawCardScript::cardName);

  std::vector<CardListItemData> entries;
  for (const RawCardScript* card : cards) {
    const auto listed = std::ranges::find(entries, card, &CardListItemData::rawCard);
    if (listed != entries.end()) {
      ++listed->numberOfCopies;
    } else {
      entries.emplace_back(card, 1, IsSecondArmyCard(*card, warlordArmy));
    }
  }
  // Being stable, this sort keeps the name order among equal costs. Cards B, A, B become A x1 and
  // B x2, and B moves ahead only if its adjusted cost is lower.
  std::ranges::stable_sort(entries, {}, &CardListItemData::adjustedManaCost);
  return entries;
}

}  // namespace sb
