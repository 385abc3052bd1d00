// The turn's boundaries, and the conditions that come and go: sickness, root, stealth, growth,
// condemnation and disenchantment.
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

// The sickness flag and the attack count are reset before ActivateMinion, and LoosenRoot comes
// after it, so a root that ends this turn is still set while ActivateMinion runs. Keep this order
// when adding steps.
void CardScript::OnTurnStart(bool playerTurn) {
  const bool ownTurn = playerTurn == isPlayer;
  WakeUp();
  attacksThisTurn = 0;
  ActivateMinion(playerTurn);
  LoosenRoot(ownTurn);
  ExpireAtTurnStart(playerTurn);
  if (!disenchanted) {
    // Growth fires at the start of the owner's turn and ahead of the definition's own hook, so
    // OnTurnStart already sees what OnGrowth did directly.
    if (ownTurn && currentGrowth()) TriggerGrowth();
    rawCardData->OnTurnStart(*manager, this, playerTurn);
  }
  // This stands outside the disenchanted check: a warlord that has lost its card text still has
  // its trait.
  if (IsHero()) manager->GetHeroTrait(isPlayer)->OnTurnStart(*manager, this, playerTurn);
}

void CardScript::OnTurnEnd(bool playerTurn) {
  if (cardState == CardStateOptions::inPlayAttacking) Start(CancelAttack());
  if (abilityFrames) {
    abilityFrames->minionLight->SetActive(false);
    abilityFrames->HideGlows();
  }
  // The effects are queued for removal, not taken off here, because erasing from activeEffects
  // would break the loop that is walking it.
  for (const CardEffectPtr& effect : activeEffects) {
    if (effect->untilEndOfTurn) QueueRemoval(effect);
  }
  if (!disenchanted) rawCardData->OnTurnEnd(*manager, this, playerTurn);
  // Condemnation strikes at the end of the owner's turn, not the opponent's. An invulnerable unit
  // sheds the condemnation at the same moment instead of carrying it into its next turn.
  if (playerTurn == isPlayer && currentCondemned()) {
    manager->DestroyUnit(this, Vars().instantPriority);
    if (currentInvulnerable()) RemoveCondemn();
  }
  if (IsHero()) manager->GetHeroTrait(isPlayer)->OnTurnEnd(*manager, this, playerTurn);
  attacksThisTurn = 0;
}

void CardScript::WakeUp() {
  summonSickness = false;
  if (abilityFrames) abilityFrames->summonSicknessAnim->SetActive(false);
}

// The flag is tested before it is cleared, which makes a rooted unit miss one whole turn of its
// own. After Ensnare both fields are true: the owner's next turn start keeps the root and clears
// the flag, and the turn start after that, the opponent's, lifts the root. Swapped, the two lines
// would free the unit just as its turn begins.
void CardScript::LoosenRoot(bool ownTurn) {
  if (!waitToMissRootedTurn) root = false;
  if (ownTurn) waitToMissRootedTurn = false;
  if (abilityFrames) abilityFrames->rootFrame->SetActive(root);
}

// The side that counts is that of the card which gave the effect, not of the card that bears it.
// An effect without a source is passed over.
void CardScript::ExpireAtTurnStart(bool playerTurn) {
  for (const CardEffectPtr& effect : activeEffects) {
    if (!effect->enchantingCard || effect->enchantingCard->isPlayer != playerTurn) continue;
    if (effect->untilPlayerTurnStart) QueueRemoval(effect);
    // Such an effect lasts through the turn that now begins: it becomes an end-of-turn effect,
    // which OnTurnEnd then queues for removal.
    if (std::exchange(effect->untilFollowingPlayerTurnStart, false)) effect->untilEndOfTurn = true;
  }
}

// The field is cleared after the hook, so OnGrowth still finds it set.
void CardScript::TriggerGrowth() {
  rawCardData->OnGrowth(*manager, this);
  growth = false;
}

Routine CardScript::PlayGrowthAnim() {
  co_await Seconds(0.4f);
  manager->PlaySound(BattleSounds::ActivateGrowth);
  PlayEffect(isPlayer ? manager->battleAnims.growthAnim : manager->battleAnims.growthEnemyAnim);
  co_await Seconds(0.8f);
  // By now 1.2 seconds have passed, and the growth mark goes if the trait is no longer there.
  UpdateTraitIcons();
}

// Condemnation may come from effects or from the card's own field, so both are dealt with. The
// effects leave through the queue, the field at once.
void CardScript::RemoveCondemn() {
  for (const CardEffectPtr& effect : activeEffects) {
    if (effect->buffType == BuffType::addTrait && effect->trait == DefinedTrait::condemned) {
      QueueRemoval(effect);
    }
  }
  if (std::exchange(condemned, false)) UpdateTraitIcons();
}

Routine CardScript::Ensnare() {
  if (!IsInPlay() || cardType() == CardTypeOptions::building) co_return;
  // The rules change before the first wait, so the unit is held from this moment and the animation
  // merely catches up.
  root = waitToMissRootedTurn = true;
  canAct = false;
  Start(CancelAttack());
  PlayEffect(manager->battleAnims.ensnareAnim);
  co_await Seconds(EffectDuration(manager->battleAnims.ensnareAnim));
  // The unit may have left play during the wait. The frame below likewise takes the present value
  // of root, which may have been lifted meanwhile.
  if (!IsInPlay()) co_return;
  manager->PlaySound(BattleSounds::EnchantRoot);
  if (abilityFrames) abilityFrames->rootFrame->SetActive(root);
}

Routine CardScript::RemoveStealth() {
  RemoveTrait(DefinedTrait::stealth);
  // Taking off each granting effect calls RemoveTrait again, but the field is false by then, so
  // the breaking sound is not repeated.
  TakeOffTraitEffects(BuffType::addTrait, DefinedTrait::stealth);
  PlayEffect(manager->cardSprites.exitStealthParticle);
  co_await Seconds(EffectDuration(manager->cardSprites.exitStealthParticle));
  UpdateTraitIcons();
}

// This clears the card's own fields and leaves activeEffects alone. To end a trait that was
// granted, call TakeOffTraitEffects as well.
void CardScript::RemoveTrait(DefinedTrait trait) {
  switch (trait) {
    case DefinedTrait::ranged: ranged = false; break;
    case DefinedTrait::berserk: berserk = false; break;
    case DefinedTrait::bodyguard: bodyguard = false; break;
    case DefinedTrait::fear: fear = false; break;
    case DefinedTrait::fearless: fearless = false; break;
    case DefinedTrait::bloodLink: bloodLink = false; break;
    case DefinedTrait::covert: covert = false; break;
    case DefinedTrait::cantAttack: cantAttack = false; break;
    case DefinedTrait::tainted: tainted = false; break;
    case DefinedTrait::block: block = false; break;
    case DefinedTrait::flying: flying = false; break;
    case DefinedTrait::coward: coward = false; break;
    case DefinedTrait::condemned: condemned = false; break;
    case DefinedTrait::growth: growth = false; break;
    case DefinedTrait::magicResistance: magicResistance = 0; break;
    case DefinedTrait::root: root = waitToMissRootedTurn = false; break;
    case DefinedTrait::stealth:
      if (std::exchange(stealth, false)) manager->PlaySound(BattleSounds::BreakStealth);
      break;
    default:
      break;  // Haste and invulnerability cannot be taken from a card that is born with them.
  }
}

// Also reached through RemoveFromGameCard when another card leaves the game. The lost auras go
// first, so that the refresh works from what remains.
void CardScript::ReactToUnitDisenchanted(CardScript* disenchantedCard) {
  if (disenchantedCard == this) return Disenchant();
  TakeOffAurasOf(disenchantedCard);
  UpdateWhileInPlay(false);
}

void CardScript::Disenchant() {
  PlayEffect(manager->cardSprites.disenchantAnim);
  manager->PlaySound(BattleSounds::EnchantDisenchant);
  // Everything matches, yet effects marked permanentBuff stay, since TakeOff refuses them.
  TakeOffAll([](const CardEffect&) { return true; });
  // The loop relies on the order of the enum: it covers the values from zero up to growth, so a
  // trait declared after growth would be left on the card.
  for (int trait = 0; trait <= static_cast<int>(DefinedTrait::growth); ++trait) {
    RemoveTrait(static_cast<DefinedTrait>(trait));
  }
  // RemoveTrait has no case for these two, so they are cleared by hand.
  showCustomAbility = backlash = false;
  disenchanted = true;
  if (!IsHero()) hasActiveAbility = false;
  StopAnimsInPlay();
  UpdateTraitIcons();
}

}  // namespace sb
