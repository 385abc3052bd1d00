// Whether a card may be played or may act, and its active ability.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "board/player_manager.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "opponents/ai.h"

namespace sb {

using enum CardStateOptions;

void CardScript::ActivateMinion(bool isPlayerTurn) {
  // Set before the lights, which depend on it through MayActInState. The state must be exactly
  // inPlay, so a unit that is aiming its ability gets false here. For an opposing unit the sides
  // match when both flags are false.
  canAct = isPlayer == isPlayerTurn && cardState == inPlay && attacksThisTurn == 0 &&
           cardType() != CardTypeOptions::building && !root && !summonSickness;
  // The answer above holds without frames; only the glows need them.
  if (!abilityFrames) return;

  const auto light = [this](ReadyGlow& glow, bool on) {
    on ? glow.Show(Vars().attackAnimRotTime) : glow.Hide();
  };
  light(abilityFrames->canAttackAnim, CanAttackNow());
  light(abilityFrames->canAbilityAnim, CanUseAbilityNow());
}

// What the pointer is busy with holds back only the side that it plays.
bool CardScript::MayActInState(bool alsoWhileAimingAbility) const {
  // These conditions bind both sides. A side that the pointer does not play is then free to act,
  // whatever the interface is showing.
  if (!canAct || !IsInPlay() || !manager->MayAct(isPlayer)) return false;
  if (!manager->IsPlayedByPointer(isPlayer)) return true;
  const UIstateOptions state = manager->GetUIState();
  return state == UIstateOptions::normalBattle || state == UIstateOptions::minionAttacking ||
         (alsoWhileAimingAbility && state == UIstateOptions::targetedActiveAbility);
}

bool CardScript::CanAttackNow() const {
  // A unit with no attack cannot attack but may still use its ability, as CanUseAbilityNow does
  // not ask for attack.
  return MayActInState(false) && currentAttack() > 0 && !currentCantAttack();
}

bool CardScript::CanUseAbilityNow() const {
  // Passing true keeps the ability available while it is being aimed. Mana equal to the cost is
  // enough.
  return hasActiveAbility && MayActInState(true) &&
         manager->GetPlayerManager(isPlayer)->unusedMana >= activeAbilityCost;
}

// Neither the turn nor the card's state is considered, so this can be true while canAct is false.
bool CardScript::mightAct() const {
  return attacksThisTurn == 0 && (cardType() == CardTypeOptions::minion || IsHero()) && !root &&
         !summonSickness && !currentCantAttack();
}

bool CardScript::IsBlocker() const {
  // A building blocks even in stealth, while another unit needs block and must not be stealthed.
  return IsInPlay() && (cardType() == CardTypeOptions::building || (currentBlock() && !stealth));
}

void CardScript::ActivateCard(bool activateY) {
  if (activateY && !IsInHand()) {
    Log::Error("{} is made playable while {}", node->name, cardState);
  }
  // A card already being played, or queued for it, stays unplayable even when true is passed. The
  // error above does not stop the call.
  canBePlayed = activateY && cardState != inHandPlaying && cardState != waitingToBePlayed;
  cardLight->SetTint(manager->cardSprites.cardPlayableColor);
  cardLight->SetActive(isPlayer && canBePlayed);
}

const ActiveAbility* CardScript::GetActiveAbility() const {
  const auto& abilities = rawCardData->activeAbilities;
  // An index out of range is logged and answered with the first ability. Null comes back only when
  // the card has none, so callers have to allow for it.
  if (HasIndex(abilities, activeAbilityChosen)) return &abilities[activeAbilityChosen];
  Log::Error("{} has no active ability {}", node->name, activeAbilityChosen);
  return abilities.empty() ? nullptr : &abilities.front();
}

void CardScript::SetupActiveAbility() {
  if (IsInPlay()) cardState = inPlayAttacking;
}

void CardScript::CancelActiveAbility() {
  if (!IsInPlay()) return;
  // ActivateMinion accepts only inPlay, so the state is restored first. Passing the unit's own
  // side makes the turn test succeed, which suits a call made during that side's turn.
  cardState = inPlay;
  ActivateMinion(isPlayer);
}

void CardScript::UsedActiveAbility() {
  // An ability counts as the turn's attack, so the next ActivateMinion finds a count above 0 and
  // refuses the unit.
  ++attacksThisTurn;
  if (cardState == inPlayAttacking) cardState = inPlay;
}

void CardScript::DisplayingActiveAbility() {
  // OnPointerReleaseOver reads this flag: with a mouse, the first click shows the ability, and the
  // next may attack.
  displayingAbilityFlag = true;
  UpdateUnitLight();
}

void CardScript::StopDisplayingActiveAbility() {
  displayingAbilityFlag = false;
  UpdateUnitLight();
}

float CardScript::GetValueInPlay() const { return AI::GetCardValueInPlay(*manager, this); }

bool CardScript::HasSpecialAttackScoring() const {
  return rawCardData->specialAttackScoringCriteria && !disenchanted;
}

}  // namespace sb
