// A deck as it is listed: one entry for each distinct card.
#pragma once

#include <vector>

#include "protocol/records/card_army.h"

namespace sb {

class RawCardScript;

struct CardListItemData {
  CardListItemData(const RawCardScript* rawCard, int numberOfCopies, bool secondArmy);

  const RawCardScript* rawCard;
  int numberOfCopies;
  bool secondArmy;
  int adjustedManaCost;  // With the second army's surcharge.
};

bool IsSecondArmyCard(const RawCardScript& card, CardArmy warlordArmy);

// By adjusted cost, and then by name.
std::vector<CardListItemData> ListDeckCards(std::vector<const RawCardScript*> cards,
                                            CardArmy warlordArmy);

}  // namespace sb
