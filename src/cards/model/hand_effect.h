// An enchantment of a whole hand: it lands on every matching card held now or later.
#pragma once

#include <memory>

#include "cards/model/card_effect.h"
#include "cards/rules/target_criteria.h"

namespace sb {

struct HandEffect;
using HandEffectPtr = std::shared_ptr<HandEffect>;

struct HandEffect {
  CardEffectPtr cardEffect = std::make_shared<CardEffect>();  // Never null.
  PlayersAffected playersAffected = PlayersAffected::Self;
  TargetCriteria targetCriteria;
  bool limitedUses = false;
  int numberOfUses = 0;

  // The copy has a card effect and a count of uses of its own.
  HandEffectPtr GetNewInstanceOfThisEffect() const;
};

void ReadJson(const JsonCursor& json, HandEffect& effect);

}  // namespace sb
