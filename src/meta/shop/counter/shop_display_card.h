// A card among goods or prizes: its face, or for a card yet to be drawn its back, aglow in the
// colour of the rarity that is promised.
#pragma once

#include "cards/faces/basic_card_script.h"

namespace sb {

class ShopDisplayCard : public BasicCardScript {
 public:
  Sprite* cardBackLight = nullptr;

  using BasicCardScript::SetRawCardData;
  void SetRawCardData(const RawCardScript* card, bool secondArmy, const CardSprites& cardSprites,
                      int activeAbilityIndex) override;
  void HideCardBack();
  // The id is a kind of random card, such as "All_Default_Rarity_2".
  void SetRandomCard(const CardSprites& cardSprites, CardArmy army, std::string_view cardId);
  void SetLight(std::string_view cardId, const CardSprites& cardSprites);
};

ShopDisplayCard* BuildShopDisplayCard(Node* parent, std::string name, Vec2 at, float scale);

}  // namespace sb
