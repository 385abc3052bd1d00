// One prize of an event stage, a tournament, a league season or a closed-deck run.
#pragma once

#include <string>
#include <vector>

#include "base/by_name.h"
#include "protocol/records/card_army.h"
#include "protocol/records/event_kinds.h"

namespace sb {

struct EventArmyPrizeData {
  CardArmy army = CardArmy::Neutral;
  std::string catalogItem;

  void Fields(auto&& visit) {
    VisitByName(visit, "Army", army);
    visit("catalogItem", catalogItem);
  }

  CardArmy GetArmy() const { return army; }
};

struct EventPrizeData {
  EventPrizeType prizeType = EventPrizeType::Default;
  EventPrizeSprite prizeSprite = EventPrizeSprite::Default;
  int prizeQuantity = 0;  // Packs, gems, gold, copies of a card or days of experience boost.
  CardArmy boosterArmy = CardArmy::Neutral;
  std::string catalogItem;  // The card or the mine.
  std::vector<EventArmyPrizeData> armyPrizes;

  void Fields(auto&& visit) {
    VisitByName(visit, "PrizeType", prizeType);
    VisitByName(visit, "PrizeSprite", prizeSprite);
    visit("PrizeQuantity", prizeQuantity);
    VisitByName(visit, "BoosterArmy", boosterArmy);
    visit("CatalogItem", catalogItem);
    visit("ArmyPrizes", armyPrizes);
  }

  EventPrizeType GetPrizeType() const { return prizeType; }
  EventPrizeSprite GetPrizeSprite() const { return prizeSprite; }
  CardArmy GetBoosterArmy() const { return boosterArmy; }
  // The army's own item where the prize names one, else the item for everybody.
  const std::string& GetArmyCatalogItem(CardArmy army) const;
};

}  // namespace sb
