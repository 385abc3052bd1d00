// What happens in the battle, passed on to the card's definition and to a warlord's trait.
#include "battle/battle_manager.h"
#include "board/battle_anims.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"

namespace sb {

using enum CardStateOptions;

// The last argument names this card when it has just been summoned and is null on an ordinary
// refresh, which lets the definition tell the two apart.
void CardScript::UpdateWhileInPlay(bool unitJustSummoned) {
  if (!disenchanted) {
    rawCardData->UpdateWhileInPlay(*manager, this, unitJustSummoned ? this : nullptr);
  }
  if (IsHero()) manager->GetHeroTrait(isPlayer)->UpdateWhileInPlay(*manager, this, nullptr);
}

void CardScript::ResolveCardPlayed(CardScript* cardPlayed, CardScript* targetCard) {
  // A dying card no longer answers to cards being played, but a warlord's trait below is told in
  // either case.
  if (!disenchanted && cardState != waitingToDie) {
    rawCardData->OnCardPlayedWithTarget(*manager, this, cardPlayed, targetCard);
  }
  if (IsHero()) {
    manager->GetHeroTrait(isPlayer)->OnCardPlayedWithTarget(*manager, this, cardPlayed, targetCard);
  }
}

void CardScript::ResolveActiveAbilityPlayed(CardScript* actingCard, CardScript* targetCard) {
  // The test is for the ability, not for disenchantment: Disenchant takes the ability from units
  // but leaves it to a warlord, who can go on using it.
  if (!hasActiveAbility) return;
  rawCardData->OnActiveAbilityPlayed(*manager, this, actingCard, targetCard, activeAbilityChosen);
}

void CardScript::ResolveDrawCard(CardScript* drawedCard, bool drawnByPlayer) {
  // The hooks get the draw as seen from this card: for an enemy card, a draw by the enemy counts
  // as its own side's.
  const bool ownSideDrew = drawnByPlayer == isPlayer;
  if (!disenchanted) rawCardData->OnCardDraw(*manager, this, drawedCard, ownSideDrew);
  if (IsHero())
    manager->GetHeroTrait(isPlayer)->OnCardDraw(*manager, this, drawedCard, ownSideDrew);
}

void CardScript::ResolveDamageDealt(CardScript* damagedCard, DamageInfo damageInfo) {
  CardScript* const dealer = damageInfo.actingCard;
  // Blood link answers to attacks by this card and heals its hero by 1, whatever the damage was.
  // It comes before the return below, so a dying attacker still heals.
  if (dealer == this && damageInfo.damageType == DamageType::Attack && currentBloodLink()) {
    manager->HealOneCharacter(this, manager->GetHero(isPlayer), 1, ActionPriority::Instant, false,
                              nullptr, HealType::BloodLink);
    if (abilityFrames) abilityFrames->PlayOnIcon(manager->battleAnims.bloodLinkAnim);
  }
  // A dying card still hears of damage that it dealt or took, but not of blows between others. If
  // the dealer or the damaged card is null, the event does not count as one between others.
  const bool betweenOthers = damagedCard && dealer && damagedCard != this && dealer != this;
  if (disenchanted || (cardState == waitingToDie && betweenOthers)) return;

  rawCardData->OnDamageDealt(*manager, this, dealer, damagedCard, damageInfo);
  if (IsHero()) {
    manager->GetHeroTrait(isPlayer)->OnDamageDealt(*manager, this, dealer, damagedCard, damageInfo);
  }
}

void CardScript::ResolveUnitAttacked(CardScript* actingCard, CardScript* targetCard) {
  // The branches exclude each other: for a warlord the trait alone is told, for a unit its
  // definition.
  if (IsHero()) {
    manager->GetHeroTrait(isPlayer)->OnUnitAttacking(*manager, this, actingCard, targetCard);
  } else if (!disenchanted && cardState != waitingToDie) {
    rawCardData->OnUnitAttacking(*manager, this, actingCard, targetCard);
  }
}

// Tells the caller whether this card's backlash goes off, which takes its own death, the keyword
// and no disenchantment. The sound and effect start here.
bool CardScript::ResolveDeadCard(CardScript* deadCard) {
  const bool itself = deadCard == this;
  if (itself && IsHero()) manager->DeadHero(isPlayer, BattleResult::BattleVictory);

  const bool reacts = !deadCard->IsHero() && !disenchanted;
  // Runs for the card's own death as well, so a definition must compare deadCard with itself if it
  // means other units.
  if (reacts) rawCardData->OnMinionDeath(*manager, this, deadCard);
  const bool lashesBack = reacts && itself && backlash;
  if (lashesBack) {
    if (abilityFrames) {
      SpawnEffect(manager->battleAnims.backlashAnim, abilityFrames->abilityIcon->WorldPosition());
    }
    manager->PlaySound(BattleSounds::ActivateBacklash);
  }
  if (IsHero() && !deadCard->IsHero()) {
    manager->GetHeroTrait(isPlayer)->OnMinionDeath(*manager, this, deadCard);
  }
  // The dead card's auras go after the hooks, which therefore still see their bonuses. Losing them
  // can lower health to zero and queue further deaths.
  if (!itself && cardState != waitingToDie) TakeOffAurasOf(deadCard);
  return lashesBack;
}

}  // namespace sb
