/*
 * Builds the enlarged view of one log entry from small cards made afresh for each display.
 * DisplayAction empties the group, then places the acting card at the left and up to two targets
 * beside it, with a picture for attack or effect. ClearActions hides the group and destroys those
 * cards, so no pointer to them may be kept.
 */
#include "board/cemetery_group.h"

#include "board/cemetery_manager.h"
#include "cards/art/card_sprites.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {
namespace {

constexpr float kFirstTargetX = 6.5f;
constexpr float kSecondTargetX = 10.5f;

}  // namespace

void CemeteryCard::SetupCemeteryCard(int damage, Color lightColor) {
  cardLight->SetTint(lightColor);
  cardLight->SetActive(true);
  // The text is written even for zero, but the mark is shown only above it; the acting card passes
  // 0 and so has no mark.
  damageText->SetText(std::to_string(damage));
  damageMark->SetActive(damage > 0);
}

void CemeteryGroup::DisplayAction(const CemeteryAction& action) {
  // Cards of the previous entry would otherwise remain under the new ones.
  ClearActions();
  SetActive(true);
  CreateCemeteryCard(0, action.actingCard, action.actingCardIsPlayer, action.actingCardAbility, 0);
  // A second target is looked at only when there is a first.
  if (!action.targetCard1) return;

  const bool isAttack = action.actionType == CemeteryActionType::attack;
  actionImage->SetPicture(isAttack ? cardSprites->cemeteryAttackSprite
                                   : cardSprites->cemeteryEffectSprite);
  actionImage->SetActive(true);
  CreateCemeteryCard(kFirstTargetX, action.targetCard1, action.targetCard1IsPlayer,
                     action.targetCard1Ability, action.targetCard1CardDamage);
  if (!action.targetCard2) return;
  CreateCemeteryCard(kSecondTargetX, action.targetCard2, action.targetCard2IsPlayer,
                     action.targetCard2Ability, action.targetCard2CardDamage);
}

void CemeteryGroup::ClearActions() {
  SetActive(false);
  actionImage->SetActive(false);
  cards->DestroyChildren();
}

void CemeteryGroup::CreateCemeteryCard(float x, const RawCardScript* cardData, bool isPlayer,
                                       int activeAbilityIndex, int damageValue) {
  CemeteryCard* card = BuildCemeteryCard(cards);
  card->node->SetLocalPosition({x, 0});
  card->SetRawCardData(cardData, *cardSprites, activeAbilityIndex);
  card->SetupCemeteryCard(damageValue, cardSprites->GetCemeteryColor(isPlayer));
}

}  // namespace sb
