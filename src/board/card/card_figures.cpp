// The health, attack and cost that a card shows.
#include "battle/battle_manager.h"
#include "board/battle_anims.h"
#include "board/card/card_script.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

// The death check comes last and makes this more than a redraw: a unit whose health fell to zero
// through a lost or negative effect is sent to its death from here.
void CardScript::UpdateFigures() {
  UpdateHealthText();
  UpdateAttackText();
  UpdateCostText();
  if (IsUnit()) CheckIfDead();
}

void CardScript::UpdateHealthText() {
  const CardSprites& sprites = manager->cardSprites;
  if (currentInvulnerable()) {
    return SetFigure(healthText, healthTween, "-", sprites.attackHealthFontMaterial);
  }
  SetFigure(healthText, healthTween, std::to_string(currentHealth),
            currentHealth < currentMaxHealth         ? sprites.redFontMaterial
            : currentHealth > rawCardData->maxHealth ? sprites.greenFontMaterial
                                                     : sprites.attackHealthFontMaterial);
}

void CardScript::UpdateAttackText() {
  const CardSprites& sprites = manager->cardSprites;
  const int attack = currentAttack();
  // The measure is the current base, not the definition's attack, so a card whose base was set
  // anew shows the plain style until something else shifts it.
  SetFigure(attackText, attackTween, std::to_string(attack),
            attack < currentBaseAttack   ? sprites.redFontMaterial
            : attack > currentBaseAttack ? sprites.greenFontMaterial
                                         : sprites.attackHealthFontMaterial);
}

void CardScript::UpdateCostText() {
  const CardSprites& sprites = manager->cardSprites;
  const int cost = currentCost();
  // The colours run opposite to those of attack: a higher cost is bad for the owner and shows red,
  // a lower one green.
  SetFigure(costText, costTween, std::to_string(cost),
            cost > rawCardData->manaCost   ? sprites.redFontMaterial
            : cost < rawCardData->manaCost ? sprites.greenFontMaterial
                                           : sprites.manaFontMaterial);
}

void CardScript::SetFigure(Text* figure, Tween& bump, std::string value, TextStyle style) {
  // The style is set before the early return, because the colour can change while the number
  // stays, as when the maximum rises above current health.
  figure->SetStyle(style);
  if (figure->GetText() == value) return;
  figure->SetText(std::move(value));
  // A bump still under way is stopped and the scale reset, or the new one would start from a
  // swollen figure and return to that size. Two yoyo loops go out and back to 1.
  bump.Kill();
  figure->SetScale(1);
  bump = figure->ScaleTo(Vars().cardTextBumpSize, Vars().cardTextBumpTime).Loops(2, LoopType::Yoyo);
}

Routine CardScript::TutorialIconAnim(bool isHealth) {
  Node* badge = isHealth ? healthFrame : attackFrame;
  Node* figure = isHealth ? healthText : attackText;
  // The resting place and scale are noted before the badge is enlarged and shifted, since the
  // tweens below bring it back to them.
  const Vec2 place = badge->LocalPosition();
  const Vec2 scale = badge->Scale();
  badge->SetScale(4);
  badge->SetWorldPosition(badge->WorldPosition() + Vec2(isHealth ? 1.5f : -1.5f, 0));
  co_await Seconds(0.1f);
  badge->FadeTo(1, 0.25f);
  badge->ScaleTo(scale, 0.25f).Ease(Ease::OutCubic).Delay(0.375f);
  badge->MoveLocalTo(place, 0.25f).Ease(Ease::OutCubic).Delay(0.375f);
  // This is the last tween to end, at 0.75 seconds against 0.625 for the badge, so waiting for it
  // covers them all.
  co_await figure->FadeTo(1, 0.25f).Delay(0.5f);
}

void CardScript::ShowManaCostAura() {
  Node* aura = SpawnEffect(manager->battleAnims.manaCostAura, costText->WorldPosition(), costText);
  if (!aura) return;
  aura->SetSortingLayer(SortingLayer::GameFX);
  aura->SetOrder(-1);
}

}  // namespace sb
