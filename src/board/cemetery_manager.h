// The graveyard that both sides share, and the log of the latest moves.
#pragma once

#include "base/enums.h"
#include "board/card_list.h"
#include "engine/scene/component.h"

namespace sb {

class BattleManager;
class RawCardScript;

enum class CemeteryActionType { undefined = 0, attack = 5, playCard = 10, cardAbility = 15 };
BOOST_DESCRIBE_ENUM(CemeteryActionType, undefined, attack, playCard, cardAbility)

// One entry of the log. An ability is an index into the card's active abilities.
struct CemeteryAction {
  CemeteryActionType actionType = CemeteryActionType::undefined;
  const RawCardScript* actingCard = nullptr;
  bool actingCardIsPlayer = false;
  int actingCardAbility = 0;
  const RawCardScript* targetCard1 = nullptr;
  bool targetCard1IsPlayer = false;
  int targetCard1CardDamage = 0;
  int targetCard1Ability = 0;
  const RawCardScript* targetCard2 = nullptr;
  bool targetCard2IsPlayer = false;
  int targetCard2CardDamage = 0;
  int targetCard2Ability = 0;
};

class CemeteryManager : public Component {
 public:
  BattleManager* manager = nullptr;
  CardList cemeteryCardList;  // In order of arrival.

  void AddCardToCemetery(CardScript* card);
  void RemoveFromCemeteryList(CardScript* card);
  int GetCemeterySize() const { return static_cast<int>(cemeteryCardList.size()); }

  void AddNewActionToCemetery(const CemeteryAction& newAction);
};

// The log's column goes on the bar, and the enlarged entries under `parent`.
CemeteryManager* BuildCemetery(Node* parent, Node* sideBar, BattleManager* manager);

}  // namespace sb
