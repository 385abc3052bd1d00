/*
 * Fills the enlarged card from a card in play, places it beside that card and lists its effects.
 * SetCard must come first, because PositionDisplayCard measures from the card it stores.
 */
#include "board/displays/battle_card_display.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/text.h"

namespace sb {

void CardEffectItem::LoadEffect(const CardEffect& effect) {
  const bool namedAfterCard = effect.effectName.empty() && effect.enchantingCard;
  enchanterText->SetText(namedAfterCard ? effect.enchantingCard->cardName()
                                        : GameStaticData::GetEffectName(effect));
  effectText->SetText(GameStaticData::GetEffectDesc(effect));
}

void BattleCardDisplay::SetCard(CardScript* card, int activeAbilityIndex) {
  cardDisplayed = card;
  SetRawCardData(card->rawCardData, card->manager->cardSprites, activeAbilityIndex);
  // Comes after SetRawCardData, so that the hero's text from the card in play is the one that
  // stays.
  if (cardType() == CardTypeOptions::hero) UpdateWarlordAbilityText(card);
}

void BattleCardDisplay::UpdateWarlordAbilityText(const CardScript* card) {
  ShowDescription(card->GetDescText());
}

void BattleCardDisplay::PositionDisplayCard(float minX, float xOffset) {
  const Vec2 place = cardDisplayed->node->WorldPosition();
  // With minX 0 and an offset of -3, a card at x 4 gets its view at 1, and a card at -4 gets it at
  // -1.
  node->SetWorldPosition(place + Vec2(place.x > minX ? xOffset : -xOffset, 0));
}

void BattleCardDisplay::DisplayCardEffects(const CardScript* thisCard) {
  // Effects beyond the number of slots are left out.
  const int rows = std::min(Count(thisCard->activeEffects), Count(cardEffectSlots));
  // Three rows raise the view to 0.69. The x is kept but the y is replaced, so a height set
  // earlier by PositionDisplayCard is lost.
  node->SetLocalPosition({node->LocalPosition().x, offsetPerEffect * rows});
  disenchantedText->SetActive(thisCard->disenchanted &&
                              thisCard->cardType() != CardTypeOptions::hero);
  for (int i = 0; i < Count(cardEffectSlots); ++i) {
    cardEffectSlots[i]->SetActive(i < rows);
    if (i < rows) cardEffectSlots[i]->LoadEffect(*thisCard->activeEffects[i]);
  }
}

}  // namespace sb
