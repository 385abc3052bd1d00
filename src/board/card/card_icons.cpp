// The marks of a unit's keywords, its ability icon and its light.
#include "battle/battle_manager.h"
#include "board/battle_anims.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"

namespace sb {

// Plays the entrance of a trait and leaves its mark switched on; taking the mark away again is up
// to UpdateTraitIcons. The keywords in the first group share a single icon, so they go through
// DisplayAbilityIcon.
Routine CardScript::ActivateTraitAnim(DefinedTrait trait) {
  if (!abilityFrames) co_return;
  CardAbilityFrames& frames = *abilityFrames;
  switch (trait) {
    case DefinedTrait::ranged:
    case DefinedTrait::bodyguard:
    case DefinedTrait::bloodLink:
    case DefinedTrait::backlash:
    case DefinedTrait::coward: co_await DisplayAbilityIcon(); break;
    case DefinedTrait::haste: co_await ShowHaste(); break;
    case DefinedTrait::stealth:
      manager->PlaySound(BattleSounds::ActviateStealth);
      frames.stealthAnim->SetActive(true);
      PlayEffect(manager->cardSprites.stealthParticle);
      break;
    case DefinedTrait::magicResistance:
    case DefinedTrait::covert:
      // Made transparent before it is switched on, or the frame would flash at full strength ahead
      // of its fade. Magic resistance and covert share this frame.
      frames.covertFrame->SetAlpha(0);
      frames.covertFrame->SetActive(true);
      co_await frames.covertFrame->FadeTo(1, Vars().timeDisplayAbility).Ease(Ease::OutElastic);
      break;
    case DefinedTrait::block:
      frames.blockIcon->SetActive(true);
      UpdateTraitIcons();  // The ability icon now lies on the shield, without its own frame.
      break;
    case DefinedTrait::cantAttack: frames.cantAttackFrame->SetActive(true); break;
    case DefinedTrait::tainted: frames.taintedFrame->SetActive(true); break;
    case DefinedTrait::flying: frames.flyingFrame->SetActive(true); break;
    case DefinedTrait::growth: frames.growthFrame->SetActive(true); break;
    case DefinedTrait::condemned: ShowCondemned(); break;
    default: break;
  }
}

// Whether the unit may act is worked out afresh: haste does not lift a root or grant a second
// attack, and this may play after the action that caused it.
Routine CardScript::ShowHaste() {
  PlayEffect(manager->battleAnims.hasteAnim);
  manager->PlaySound(BattleSounds::ActivateHaste);
  ActivateMinion(manager->IsPlayerTurn());
  Sprite* light = abilityFrames->minionLight;
  // The light fades in from nothing. Whether it is switched on at all is left to the calls before.
  light->SetAlpha(0);
  co_await light->FadeTo(1, Vars().timeDisplayAbility).Ease(Ease::OutElastic);
}

void CardScript::ShowCondemned() {
  const BattleAnims& anims = manager->battleAnims;
  // The burst plays each time, while the lasting effect below is created just once, so repeated
  // condemnation does not stack copies of it.
  SpawnEffect(anims.condemnAnim, ArtPosition(), node);
  if (condemnActiveAnim) return;
  condemnActiveAnim = SpawnEffect(anims.condemnActiveAnim, ArtPosition(), node);
}

// Only takes marks away; each comes with its entrance.
void CardScript::UpdateTraitIcons() {
  if (!abilityFrames) return;
  const CardAbilityFrames& frames = *abilityFrames;
  const std::pair<Node*, bool> marks[] = {
      {frames.activeAbilityFrame, hasActiveAbility},
      {frames.covertFrame, currentMagicResistance() > 0 || currentCovert()},
      {frames.blockIcon, currentBlock()},
      {frames.cantAttackFrame, currentCantAttack()},
      {frames.flyingFrame, currentFlying()},
      {frames.taintedFrame, currentTainted()},
      {frames.growthFrame, currentGrowth()},
      {frames.stealthAnim, stealth}};
  for (const auto& [mark, applies] : marks) {
    if (!applies) mark->SetActive(false);
  }
  if (condemnActiveAnim && !currentCondemned()) condemnActiveAnim->Destroy();
  // Unlike the marks above, the root frame is switched both on and off here.
  frames.rootFrame->SetActive(root);

  if (HasAbilityIcon()) {
    // Started even if an icon is showing, because the keyword it stood for may have gone and
    // another picture may be due.
    Start(DisplayAbilityIcon());
  } else {
    HideAbilityIcon();
  }
}

bool CardScript::HasAbilityIcon() const {
  return currentCoward() || currentBloodLink() || currentBodyguard() || currentRanged() ||
         showCustomAbility || backlash || changedToHero;
}

Routine CardScript::DisplayAbilityIcon() {
  if (!abilityFrames) co_return;
  // Asked again here, since the trait may have been lost before this routine was started.
  if (!HasAbilityIcon()) co_return HideAbilityIcon();

  const auto& abilities = rawCardData->activeAbilities;
  // A unit that became a hero shows the picture of its first ability, if there is one. Otherwise
  // the sprite is chosen by keyword.
  if (changedToHero && !abilities.empty() && abilities.front().abilitySprite) {
    abilityFrames->SetSkillIcon(abilities.front().abilitySprite);
  } else {
    abilityFrames->SetKeywordIcon(manager->cardSprites.GetAbilityIconSprite(this));
  }
  Sprite* icon = abilityFrames->abilityIcon;
  // An icon in full view has just had its picture swapped and needs no fade. One caught halfway
  // starts again from transparent.
  if (icon->IsActive() && icon->Alpha() == 1) co_return;
  icon->SetAlpha(0);
  icon->SetActive(true);
  co_await icon->FadeTo(1, Vars().timeDisplayAbility);
}

// A warlord goes back to the icon of its skill.
void CardScript::HideAbilityIcon() {
  if (IsHero()) return DisplayWarlordAbilityIcon();
  if (abilityFrames) abilityFrames->ShrinkIcon(Vars().timeDisplayAbility);
}

void CardScript::DisplayWarlordAbilityIcon() {
  if (!abilityFrames) return;
  const int ability = manager->GetWarlordActiveAbility(isPlayer);
  const int trait = manager->GetWarlordPassiveAbility(isPlayer);
  // The optional tells two cases apart: empty means there is neither ability nor trait, and the
  // icon is hidden; a value without a picture means there is one, and the general ability icon
  // stands in.
  std::optional<Picture> painting;
  // The active ability takes precedence. An index outside the list falls through to the passive
  // trait.
  if (HasIndex(rawCardData->activeAbilities, ability)) {
    painting = rawCardData->activeAbilities[ability].abilitySprite;
  } else if (HasIndex(rawCardData->heroTrait, trait)) {
    painting = rawCardData->heroTrait[trait]->cardSprite;
  }
  abilityFrames->abilityIcon->SetActive(painting.has_value());
  abilityFrames->abilityIcon->SetAlpha(1);
  if (painting && *painting) {
    abilityFrames->SetSkillIcon(*painting);
  } else {
    abilityFrames->SetKeywordIcon(manager->cardSprites.activeAbilityIcon);
  }
}

Routine CardScript::ActivateIconAnim(float animTime) {
  // A dying unit is let through, because its backlash is queued once it is already waiting to die.
  if (!abilityFrames || (!IsInPlay() && cardState != CardStateOptions::waitingToDie)) co_return;
  if (abilityFrames->abilityIcon->IsActive()) {
    abilityFrames->PulseIcon(animTime);
    abilityFrames->PlayOnIcon(manager->battleAnims.abilityIconAura);
    co_await Seconds(animTime);
  }
  // A unit disenchanted before or during the pulse loses its icon after it, while a warlord keeps
  // the icon of its skill.
  if (disenchanted && !IsHero()) HideAbilityIcon();
}

Routine CardScript::PlayActiveAbilityAnim(float animTime) {
  if (abilityFrames) co_await abilityFrames->FlashAbility(animTime);
}

void CardScript::ShowAsPotentialTarget(bool showY, bool changeSize) {
  // A second call with showY true turns the display off again: from false, two such calls give
  // true, then false. A call with false turns it off in any case.
  showingAsPotentialTargetFlag = showY && !showingAsPotentialTargetFlag;
  UpdateUnitLight();
  // The flag and the light are settled by now, so leaving here skips nothing but the change of
  // size.
  if (!changeSize || !IsInPlay()) return;
  // With the flag off the factor is 1, which brings the unit back to its resting size.
  const float swell = showingAsPotentialTargetFlag ? Vars().portentialTargetMinionSizeIncrease : 1;
  node->ScaleTo(RestingScale() * swell, Vars().attackStepTime);
}

void CardScript::UpdateUnitLight() {
  if (!abilityFrames) return;
  const CardSprites& sprites = manager->cardSprites;
  const bool pressed = selectedFlag && manager->IsDuringBattle(false);
  Sprite* light = abilityFrames->minionLight;
  // Three reasons can light the unit, and when several hold the tint follows a fixed order:
  // possible target, then ability, then selection.
  light->SetActive(showingAsPotentialTargetFlag || displayingAbilityFlag || pressed);
  light->SetTint(showingAsPotentialTargetFlag ? sprites.validTargetColor
                 : displayingAbilityFlag      ? sprites.cardPlayableColor
                                              : sprites.cardSelectedColor);
}

}  // namespace sb
