/*
 * Takes the queued battle actions one at a time, awaits the resolver for each kind, then settles
 * the auras and readies the side whose turn it is. NextActionInQueue starts Carry, which ends in
 * FinishResolvingAction; resolvingActionFlag is up for the whole of that, so a resolver may queue
 * more work and it waits its turn. Auras are asked again when nothing but held moves is left, and
 * whatever they queue goes before those moves.
 */
#include "battle/queue/action_pump.h"

#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/flow/turn_engine.h"
#include "battle/online/online_battle.h"
#include "battle/queue/board_digest.h"
#include "battle/resolvers/action_resolvers.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "opponents/available_action.h"

namespace sb {
namespace {

// Auras that feed each other could change the board for ever.
constexpr int kMostAuraPasses = 32;

}  // namespace

void ActionPump::Add(BattleAction battleAction, ActionPriority priority) {
  if (manager->playerTurnFlag) manager->tutorial->StopPointer();

  // The held queue takes a networked move whatever its priority, so this path cannot fail.
  if (manager->IsNetworkedGame() && battleAction.IsMove()) {
    queues.PushBehindRules(std::move(battleAction));
  } else if (!queues.Push(std::move(battleAction), priority)) {
    return Log::Error("Dropped a battle action of the unknown priority {}", priority);
  }
  // Reached only if the action was queued. RegisterPlayerActionCancelled takes the count back for
  // a move that comes to nothing.
  if (priority == ActionPriority::Player) ++thisTurnActionCounter;
}

void ActionPump::NextActionInQueue() {
  if (resolvingActionFlag || queues.IsEmpty()) return;
  // Raised before the routine starts, so that FinishResolvingAction, which lowers it, has the last
  // word even if the routine runs through at once.
  resolvingActionFlag = true;
  changedNothing = false;
  Start(Carry(queues.Pop()));
}

// Must be called while the move is still being resolved: NextActionInQueue resets changedNothing
// for the next one. Auras already stale from an earlier action stay stale.
void ActionPump::RegisterPlayerActionCancelled() {
  --thisTurnActionCounter;
  changedNothing = true;
}

// The resolver is a routine of its own, so the queue goes on however that ends.
Routine ActionPump::Carry(BattleAction battleAction) {
  // An action without its caster is skipped, but it still goes through FinishResolvingAction;
  // otherwise the flag would stay up and the queue would stand still.
  if (!battleAction.HasLostItsCaster()) {
    manager->clockManager->PauseAnimClock();
    co_await ResolveAction(std::move(battleAction));
  }
  FinishResolvingAction();
}

Routine ActionPump::ResolveAction(BattleAction action) {
  using enum BattleActionType;
  // A remote move names cards by index, so it is translated when its turn comes, against the board
  // that the earlier actions have left. The switch below then sees the translated kind.
  if (action.actionType == remotePlayerAction)
    action = manager->online->ParseEnemyAction(action.playerAction);

  ActionResolvers& resolvers = *manager->resolvers;
  switch (action.actionType) {
    case attack: co_await resolvers.ResolveAttack(action); break;
    case playCardFromHand: co_await resolvers.ResolvePlayCardFromHand(action); break;
    case playActiveAbility: co_await resolvers.ResolvePlayActiveAbility(action); break;
    case endTurn: manager->turns->ResolveEndTurn(action.isPlayer); break;
    case drawCard: co_await manager->turns->ResolveDrawCard(action.isPlayer); break;

    case doDamage: co_await resolvers.ResolveDoDamage(action); break;
    case doMultiDamage: co_await resolvers.ResolveMultiDamage(action); break;
    case heal: co_await resolvers.ResolveHeal(action); break;
    case backLash: co_await resolvers.ResolveBackLash(action.actingCard); break;
    case minionDeath: co_await resolvers.ResolveMinionDeath(action.actingCard); break;

    case summonUnit: co_await resolvers.ResolveSummonUnit(action); break;
    case transformUnit: co_await resolvers.ResolveTransformUnit(action); break;
    case stealMinion: co_await resolvers.ResolveStealMinion(action); break;
    case exchangeMinion: co_await resolvers.ResolveExchangeMinion(action); break;
    case reorderMinionsInPlay: co_await resolvers.ResolveReassembleMinions(action.isPlayer); break;

    case createHandCard: co_await resolvers.ResolveCreateHandCard(action); break;
    case recallToHand: co_await resolvers.ResolveRecallToHand(action); break;
    case discardFromHand: co_await resolvers.ResolveDiscardFromHand(action); break;
    case stealFromHand: co_await resolvers.ResolveStealFromHand(action); break;
    case copyUnitInCemetery: co_await resolvers.ResolveCopyUnitInCemetery(action); break;

    case addEffect:
      co_await resolvers.ResolveAddEffect(action.targetCard, action.cardEffect);
      break;
    case removeEffect:
      co_await resolvers.ResolveRemoveEffect(action.targetCard, action.cardEffect);
      break;
    case ensnare: co_await resolvers.ResolveEnsnare(action.targetCard); break;
    case changeHealth:
      co_await resolvers.ResolveChangeMaxHealth(action.targetCard, action.actionValue);
      break;
    case changeAttack:
      co_await resolvers.ResolveChangeBaseAttack(action.targetCard, action.actionValue);
      break;
    case addHandEffect: resolvers.ResolveAddHandEffect(action); break;
    case disenchantUnit: resolvers.ResolveDisenchantUnit(action); break;
    case manaBuff:
    case refillMana: resolvers.ResolveManaBuff(action); break;

    case playAnim: co_await resolvers.ResolveAnim(action); break;
    case abilityIconAnim:
      co_await resolvers.ResolveAbilityIconAnim(action.actingCard, action.waitForAnim);
      break;
    case playActiveAbilityAnim: co_await resolvers.ResolveActiveAbilityAnim(action); break;
    case growthAnim: co_await resolvers.ResolveGrowthAnim(action.actingCard); break;

    case undefined: Log::Warning("Dropped an undefined battle action"); break;
    // An unknown kind is logged and counts as carried out, so it does not block the queue.
    default: Log::Error("Nothing resolves a battle action of the kind {}", action.actionType);
  }
}

void ActionPump::FinishResolvingAction() {
  resolvingActionFlag = false;
  // Once the battle is over the flag is down, but no aura is asked and no side is made ready.
  if (manager->IsOver()) return;

  // What only one device resolves must not ask the auras again: they may draw random numbers.
  if (!changedNothing) aurasAreStale = true;
  // Staleness outlives the single action. If a blow queues two further actions, the auras wait
  // through all three and are asked once, after the last.
  if (aurasAreStale && queues.OnlyHeldMovesLeft()) SettleAuras();
  ReadyActingSide();

  BattleTutorial& tutorial = *manager->tutorial;
  // The script waits for held moves too, since IsEmpty counts them.
  if (manager->IsTutorial() && manager->playerTurnFlag && queues.IsEmpty() &&
      tutorial.finishedTutorialTurnStartActions) {
    tutorial.Start(tutorial.ExecutePlayerTurnScriptedActions());
  }
}

// What a pass queues leads to another pass, until one queues nothing or a board comes round again.
void ActionPump::SettleAuras() {
  // Lowered before the pass. If the pass queues anything, finishing that action raises it again
  // and leads back here.
  aurasAreStale = false;
  // The first pass after a rest has no boards to compare with. Say one pass turns board X into Y
  // and the next turns Y back into X: X is on the list by then, so the third pass is withheld. A
  // chain that keeps finding new boards stops once 32 are listed.
  const bool goingInCircles = !unsettledBoards.empty() &&
                              (Count(unsettledBoards) >= kMostAuraPasses ||
                               std::ranges::count(unsettledBoards, DigestOfBoard(*manager)) > 0);
  if (!goingInCircles) {
    for (CardScript* card : manager->GetAllCardsInPlay()) card->UpdateWhileInPlay(false);
  }

  // True both when the pass queued nothing and when it was withheld. Either way the chain is over,
  // and the next change starts with an empty list.
  if (queues.OnlyHeldMovesLeft()) {
    unsettledBoards.clear();
  } else {
    // Taken before the queued actions run, so the list holds the board that gave rise to them.
    unsettledBoards.push_back(DigestOfBoard(*manager));
  }
}

void ActionPump::ReadyActingSide() {
  const bool side = manager->playerTurnFlag;
  // Units and hero are readied for either side; the lit hand and the clock below concern the local
  // player's turn alone.
  manager->GetMinionManager(side)->ActivateMinions(side);
  manager->GetPlayerManager(side)->ActivateHero(side);
  if (!manager->playerTurnFlag) return;

  manager->playerHand->LightPlayableHand();
  if (PlayerCanOnlyEndTheTurn()) manager->clockManager->NoActionsLeft();
  // Undoes the pause made in Carry. During the opponent's turn the clock's animation is left
  // paused.
  manager->clockManager->UnPauseAnimClock();
}

bool ActionPump::PlayerCanOnlyEndTheTurn() {
  // One available action or none counts as nothing left to do. In a tutorial step that forbids
  // ending the turn the answer is false, so the clock is not told.
  return queues.IsEmpty() && manager->allowPlayerActionsFlag &&
         Count(manager->GetAvailableActions(true)) <= 1 &&
         manager->tutorial->CheckIfPlayerActionPermittedInTutorial(BattleActionType::endTurn,
                                                                   nullptr, nullptr);
}

}  // namespace sb
