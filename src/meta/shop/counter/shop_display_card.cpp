/*
 * Shows a card either by its face or by its back, with a glow for a promised rarity.
 * SetRawCardData puts the back away and fills the face, while SetRandomCard does the opposite. A
 * newly built card has its back hidden and waits for one of the two.
 */
#include "meta/shop/counter/shop_display_card.h"

#include "cards/art/card_sprites.h"
#include "engine/draw/sprite.h"

namespace sb {

void ShopDisplayCard::SetRawCardData(const RawCardScript* card, bool secondArmy,
                                     const CardSprites& cardSprites, int activeAbilityIndex) {
  HideCardBack();
  BasicCardScript::SetRawCardData(card, secondArmy, cardSprites, activeAbilityIndex);
}

void ShopDisplayCard::HideCardBack() {
  for (Sprite* part : {cardBack, cardBackIcon, cardBackLight}) part->SetActive(false);
}

void ShopDisplayCard::SetRandomCard(const CardSprites& cardSprites, CardArmy army,
                                    std::string_view cardId) {
  HideCardFront();
  cardBack->SetActive(true);
  cardBackIcon->SetPicture(cardSprites.GetArmyIconSprite(army));
  // A neutral card shows its back without an army icon.
  cardBackIcon->SetActive(army != CardArmy::Neutral);
  SetLight(cardId, cardSprites);
}

void ShopDisplayCard::SetLight(std::string_view cardId, const CardSprites& cardSprites) {
  // Off unless the id matches one of the four rarities: "All_Default_Rarity_2" glows in the colour
  // of rarity 2, and an id of another form leaves the back unlit.
  cardBackLight->SetActive(false);
  for (int rarity = 1; rarity <= 4; ++rarity) {
    if (cardId != "All_Default_Rarity_" + std::to_string(rarity)) continue;
    cardBackLight->SetTint(cardSprites.GetRarityColor(rarity));
    cardBackLight->SetActive(true);
  }
}

ShopDisplayCard* BuildShopDisplayCard(Node* parent, std::string name, Vec2 at, float scale) {
  BuildScope scope;
  auto* card = AddCardFace<ShopDisplayCard>(parent, std::move(name));
  card->node->SetLocalPosition(at);
  card->node->SetScale(scale);
  card->cardBackLight = card->node->AddChild<Sprite>("BackLight", Picture("card/light_plain"));
  // Has to follow the creation of the light, which HideCardBack switches off along with the back
  // and its icon.
  card->HideCardBack();
  return card;
}

}  // namespace sb
