// A list of card definitions in authored order, with an index by id.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cards/model/card_enums.h"

namespace sb {

class RawCardScript;

class CardsCollection {
 public:
  std::vector<const RawCardScript*> cardLibrary;  // Grows through Add, which keeps the index.

  void Add(const RawCardScript* card);
  // The first card with that id, or null.
  const RawCardScript* GetCard(std::string_view id) const;
  // By cost, then by name.
  std::vector<const RawCardScript*> GetCardsInArmy(CardArmy army) const;
  int CountCopiesOfCard(const RawCardScript* card) const;
  // 0 also for a card that is not in the list.
  int GetIndexOf(const RawCardScript* card) const;

 private:
  std::map<std::string, const RawCardScript*, std::less<>> uniqueCards;
};

}  // namespace sb
