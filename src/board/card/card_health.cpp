// Damage, healing and death.
#include "base/log.h"
#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "board/battle_anims.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

using enum CardStateOptions;

constexpr float kTutorialPace = 1.15f;

}  // namespace

// ReceiveDamage does not look at invulnerability itself, so this has to be applied beforehand. The
// value becomes zero, while the rest of the damage record passes on unchanged.
DamageInfo CardScript::GetAdjustedDamage(DamageInfo grossDamage) const {
  if (currentInvulnerable()) grossDamage.damageValue = 0;
  return grossDamage;
}

Routine CardScript::ReceiveDamage(DamageInfo damageInfo) {
  // Health may fall below zero. The loss and a possible death are settled before the animation is
  // awaited, so the battle does not depend on how long that takes.
  currentHealth -= damageInfo.damageValue;
  UpdateHealthText();
  CheckIfDead();
  if (!abilityFrames) {
    Log::Error("{} is damaged while {}", node->name, cardState);
    co_return;
  }
  co_await abilityFrames->ShowDamage(damageInfo.damageValue, &Vars(),
                                     manager->IsTutorial() ? kTutorialPace : 1);
}

Routine CardScript::Heal(HealInfo healInfo) {
  if (healInfo.healValue <= 0) co_return;
  // Healing stops at the damage taken: with 2 damage, a heal of 5 restores 2. An unhurt unit gets
  // neither sound nor animation.
  const int healed = std::min(GetCurrentDamage(), healInfo.healValue);
  currentHealth += healed;
  if (healed > 0 && abilityFrames) {
    const bool byBlood = healInfo.healType == HealType::BloodLink;
    const CardSprites& sprites = manager->cardSprites;
    manager->PlaySound(byBlood ? BattleSounds::ActivateBloodLink : BattleSounds::MinionHealing);
    if (!byBlood) PlayEffect(manager->battleAnims.healAnim);
    co_await abilityFrames->ShowHeal(
        healed, byBlood ? sprites.bloodLinkHealSprite : sprites.normalHealSprite);
  }
  // The stored health rose before the animation, but the number shown follows after it.
  UpdateHealthText();
  co_await NextFrame();
}

// An invulnerable unit may stand at zero or less. When the effect that protects it is taken off,
// TakeOff calls UpdateFigures, which leads back here and lets it die.
void CardScript::CheckIfDead() {
  if (currentHealth > 0 || currentInvulnerable() || !IsInPlay()) return;
  // The state changes before anything is queued, so further damage to the dying unit does not
  // queue a second death. Backlash and burial are separate actions, each with its own priority.
  SetAsUnitDestroyed();
  manager->AddAutoActionToQueue({.actionType = BattleActionType::backLash, .actingCard = this},
                                Vars().backLashPriority);
  manager->AddAutoActionToQueue({.actionType = BattleActionType::minionDeath, .actingCard = this},
                                Vars().deathPriority);
}

// This just marks the unit. It keeps its node until MinionDeath plays the end and sends it to the
// cemetery.
void CardScript::SetAsUnitDestroyed() {
  if (!IsInPlay()) return Log::Warning("{} cannot die while {}", node->name, cardState);
  cardState = waitingToDie;
  manager->SetCardWaitingToDie(this);
  if (abilityFrames) abilityFrames->HideGlows();
}

Routine CardScript::MinionDeath(bool skipDeathSound) {
  if (cardState != waitingToDie) {
    Log::Warning("{} cannot be buried while {}", node->name, cardState);
    co_return;
  }
  // Set before the first wait, so a second call during the animation is turned away by the check
  // above.
  cardState = inCemetery;
  if (!skipDeathSound && rawCardData->GetDeathSound()) {
    manager->PlaySoundAsset(rawCardData->GetDeathSound());
    co_await node->ShakePosition(
        {0.3f, 0.05f}, IsHero() ? Vars().deathTimeWarlordDuration : Vars().minionDeathTime);
  }
  const BattleAnims& anims = manager->battleAnims;
  PlayEffect(IsHero() ? anims.warlordDeathAnim : anims.minionDeathAnim);
  manager->PlaySound(IsHero() ? BattleSounds::WarlordDying : BattleSounds::MinionDying);
  StopAnimsInPlay();
  co_await node->ScaleTo(0.01f, Vars().minionDeathTime).Ease(Ease::InOutBack);
  // The move waits until the unit has shrunk, so that it does not jump across the board in full
  // size.
  GoToCemetery();
}

void CardScript::RemoveFromGameCard(CardScript* removedCard) {
  // To the other cards a removal is like a disenchantment: they drop the auras of the card that
  // left and refresh.
  if (removedCard != this) return ReactToUnitDisenchanted(removedCard);
  cardState = removedFromGame;
  SetColliderNotInHand();
  StopAnimsInPlay();
  SetObjectVisibility(cardState);
}

}  // namespace sb
