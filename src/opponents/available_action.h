// A move that a side could make now.
#pragma once

#include "base/enums.h"

namespace sb {

class CardScript;

BOOST_DEFINE_ENUM_CLASS(PlayerActions, playCard, attack, useHeroPower, endTurn, activeAbility)

struct AvailableAction {
  PlayerActions actionType = PlayerActions::endTurn;
  CardScript* actingCard = nullptr;
  CardScript* targetCard = nullptr;
  int manaCost = 0;
  float actionScore = 0;
};

}  // namespace sb
