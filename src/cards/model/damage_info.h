// One damage and one heal, as they travel from a rule through the action queue to a card.
#pragma once

#include "cards/model/card_enums.h"

namespace sb {

class CardScript;

struct DamageInfo {
  CardScript* actingCard = nullptr;
  int damageValue = 0;
  DamageType damageType = DamageType::Normal;

  // The acting card's side; the local player's when there is no such card.
  bool IsPlayer() const;
};

enum class HealType { Normal, BloodLink };
BOOST_DESCRIBE_ENUM(HealType, Normal, BloodLink)

struct HealInfo {
  CardScript* actingCard = nullptr;
  int healValue = 0;
  HealType healType = HealType::Normal;
};

}  // namespace sb
