// Attacks, damage, healing and death. A unit that dies queues its own last two actions.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/input/pointer_gesture.h"
#include "battle/resolvers/action_resolvers.h"
#include "battle/resolvers/move_checks.h"
#include "board/card/card_script.h"
#include "board/cemetery_manager.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "menu/match_context.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// The least damage that gets the heavy sound: 7 sounds plain, 8 huge.
constexpr int kHugeDamage = 8;
constexpr float kBacklashSeconds = 2;

Vec2 ArtPosition(const CardScript* card) { return card->cardImage->WorldPosition(); }

// Starts from the striker's current attack, which the victim then adjusts.
DamageInfo BlowOf(CardScript* striker, const CardScript* victim) {
  return victim->GetAdjustedDamage({striker, striker->currentAttack(), DamageType::Attack});
}

// A target may have gone to a hand or to the graveyard since the action was queued.
bool IsOffTheBoard(const CardScript* card) {
  // A unit waiting to die still counts as on the board, so it can be hit or healed until its death
  // is carried out.
  return !card || !(card->IsInPlay() || card->cardState == CardStateOptions::waitingToDie);
}

// Both last actions ask this, because something carried out since they were queued may have
// changed the unit's state.
bool IsStillDying(const CardScript* unit) {
  if (unit->cardState == CardStateOptions::waitingToDie) return true;
  Log::Warning("{} does not die after all: it is {}", unit->cardName(), unit->cardState);
  return false;
}

}  // namespace

Routine ActionResolvers::ResolveAttack(BattleAction action) {
  CardScript* const attacker = action.actingCard;
  if (!IsLegalAttack(*manager, action)) {
    // An attacker already in its attacking state must be brought out of it, or it would stay so
    // after the refusal.
    if (attacker && attacker->cardState == CardStateOptions::inPlayAttacking)
      co_await attacker->CancelAttack();
    co_return RefuseMove(action);
  }

  // Sent with the chosen target, before a berserk attacker draws another. The drawn target is kept
  // out of the action, so the record below names the chosen one too.
  SendMove(action);
  CardScript* const target =
      attacker->currentBerserk() ? manager->GetRandomAttackTarget(attacker) : action.targetCard;
  if (attacker->stealth) co_await attacker->RemoveStealth();
  if (!attacker->isPlayer) co_await ShowAim(ArtPosition(attacker), action.targetCard);
  co_await Swing(attacker, action.targetCard, target);

  // Those whom the blow kills hear of it too.
  const CardList witnesses = manager->GetAllCardsInPlay();
  co_await LandBlow(attacker, target, witnesses);
  // Told after the damage has landed, whereas ResolveDamageDealt goes out before it.
  for (CardScript* card : witnesses) card->ResolveUnitAttacked(attacker, target);

  manager->AddReassembleMinionsOrder(attacker->isPlayer);
  RecordMove(action, CemeteryActionType::attack);
}

Routine ActionResolvers::Swing(CardScript* attacker, const CardScript* chosenTarget,
                               CardScript* target) {
  if (attacker->currentRanged()) {
    if (attacker->currentBerserk()) co_await attacker->ActivateTraitAnim(DefinedTrait::berserk);
    co_await attacker->RangedAttackAnim(ArtPosition(target));
    co_return;
  }

  Vec2 origin = attacker->node->WorldPosition();
  if (attacker->currentBerserk()) {
    // A berserk unit first makes for a point set by the chosen target, and strikes the real one
    // from there. The target's reaction is given that point as the origin of the blow.
    origin = attacker->GetIntermediateBerserkAttackPos(ArtPosition(chosenTarget));
    co_await attacker->BerserkAttackAnim(origin);
  }
  target->ReceiveAttackAnim(origin, attacker);
  co_await attacker->AttackAnim(ArtPosition(target));
}

// A melee blow at a target with attack is answered. If a 3 strikes a 2, the blows start from 3 and
// 2 before adjustment; a ranged attacker, or a target with attack 0, gets no answer.
Routine ActionResolvers::LandBlow(CardScript* attacker, CardScript* target, CardList witnesses) {
  const DamageInfo blow = BlowOf(attacker, target);
  if (attacker->currentRanged() || target->currentAttack() < 1) {
    for (CardScript* card : witnesses) card->ResolveDamageDealt(target, blow);
    PlayDamageSound(blow, !attacker->currentRanged());
    co_await target->ReceiveDamage(blow);
    co_return;
  }

  // Worked out before either blow lands, so what the target suffers cannot weaken its answer.
  const DamageInfo counterBlow = BlowOf(target, attacker);
  for (CardScript* card : witnesses) {
    card->ResolveDamageDealt(target, blow);
    card->ResolveDamageDealt(attacker, counterBlow);
  }
  // Started on its own so that both units are hurt together; the wait is for the attacker's part.
  target->Start(target->ReceiveDamage(blow));
  co_await attacker->ReceiveDamage(counterBlow);
}

void ActionResolvers::PlayDamageSound(DamageInfo damage, bool isMelee) {
  using enum BattleSounds;
  if (damage.damageValue < kHugeDamage) {
    manager->PlaySound(isMelee ? UnitDamageCombat : UnitDamage);
  } else {
    manager->PlaySound(isMelee ? UnitDamageHugeCombat : UnitDamageHuge);
  }
}

Routine ActionResolvers::ResolveDoDamage(BattleAction action) {
  CardScript* const target = action.targetCard;
  if (IsOffTheBoard(target)) co_return;

  const DamageInfo damage = target->GetAdjustedDamage(action.damageInfo);
  for (CardScript* card : manager->GetAllCardsInPlay()) {
    if (card != target) card->ResolveDamageDealt(target, damage);
  }
  co_await target->ReceiveDamage(damage);
}

Routine ActionResolvers::ResolveMultiDamage(BattleAction action) {
  // Targets that have left are dropped one by one, and the rest are still hit.
  std::erase_if(action.multiTargetCard, IsOffTheBoard);
  // The code below needs at least one target, for the sound and for the hit it waits on.
  if (action.multiTargetCard.empty()) co_return;

  // Gathered once before the first hit, so that each hit is announced to the same cards.
  const CardList witnesses = manager->GetAllCardsInPlay();
  DamageInfo damage;
  RoutineHandle lastHit;
  for (CardScript* target : action.multiTargetCard) {
    damage = target->GetAdjustedDamage(action.damageInfo);
    for (CardScript* card : witnesses) card->ResolveDamageDealt(target, damage);
    lastHit = target->Start(target->ReceiveDamage(damage));
  }
  // One sound for the whole volley, chosen by the adjusted damage of the last target.
  PlayDamageSound(damage, false);
  // The hits run side by side, and the wait is for the one started last.
  co_await lastHit;
}

Routine ActionResolvers::ResolveHeal(BattleAction action) {
  if (IsOffTheBoard(action.targetCard)) co_return;

  co_await action.targetCard->Heal(action.healInfo);
  // Straight to the definitions: a disenchanted card hears of it, and a warlord's trait does not.
  for (CardScript* card : manager->GetAllCardsInPlay()) {
    card->rawCardData->OnCardHealed(*manager, card, action.actingCard, action.targetCard,
                                    action.healInfo.healValue);
  }
}

Routine ActionResolvers::ResolveBackLash(CardScript* unit) {
  if (!IsStillDying(unit)) co_return;

  // The pointer may still be holding the unit, which must not be dragged while it dies.
  manager->gesture->LetGoOf(unit);
  manager->AddReassembleMinionsOrder(unit->isPlayer);
  // The dying unit acts first and the others hear of it afterwards. The pause follows only if it
  // had something to do.
  const bool hadBacklash = unit->ResolveDeadCard(unit);
  manager->BroadcastDeadUnit(unit);
  if (hadBacklash) co_await Seconds(kBacklashSeconds);
}

Routine ActionResolvers::ResolveMinionDeath(CardScript* unit) {
  if (!IsStillDying(unit)) co_return;

  // Out of play before the others are told to close up and before the death is shown.
  LeavePlay(unit);
  manager->AddReassembleMinionsOrder(unit->isPlayer);
  co_await unit->MinionDeath(false);
  // Only units of the opponent count as kills for the player's records.
  if (!unit->isPlayer) manager->playerData->KilledUnit(MatchContext::playMode, unit->rawCardData);
  // Last, when the unit no longer counts as in play.
  UpdateHandEffects();
}

}  // namespace sb
