/*
 * Carries the battle from turn to turn. NextTurn prepares a side's turn and, where the computer
 * plays, starts its routine; a finished turn puts an endTurn action into the queue, and
 * ResolveEndTurn closes it and starts NextTurn for the other side. The computer's routines share
 * one name, so that resolving the end can stop whichever is running. Drawing from an empty deck
 * leads to fatigue, whose counters are kept for each side.
 */
#include "battle/flow/turn_engine.h"

#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "battle/queue/action_pump.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/clock_manager.h"
#include "board/deck_manager.h"
#include "board/displays/fatigue_card.h"
#include "board/displays/your_turn_script.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/vars_global.h"
#include "menu/popups/popup_menu.h"
#include "opponents/ai.h"
#include "opponents/ai_scripted.h"
#include "opponents/scripted_turns.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"

namespace sb {

// Every step waits for the queue, so that all reactions to it are over before the next begins.
Routine TurnEngine::NextTurn(bool playerTurn) {
  co_await manager->WaitForEmptyActionQueue();
  BeginTurn(playerTurn);
  co_await manager->WaitForEmptyActionQueue();
  // Only the player's own turn is announced, and the card is drawn after the sign has gone.
  if (playerTurn) co_await yourTurn->DisplaySign();
  DrawForTurn(playerTurn);
  co_await manager->WaitForEmptyActionQueue();
  BroadcastTurnStart(playerTurn);
  co_await manager->WaitForEmptyActionQueue();
  OpenTurn(playerTurn);

  if (!playerTurn) {
    // In a networked game nothing is started for the enemy here; this routine just ends.
    if (!manager->IsNetworkedGame()) Start(kComputerTurn, PlayAi());
    co_return;
  }
  if (manager->IsTutorial()) {
    manager->playerData->gameAnalytics->SendTutorialTurnStarted(
        manager->turnCounter, manager->playerData->tutorialStageIndex);
    // The scripted actions are over before the computer may begin to play in the player's place.
    co_await manager->tutorial->ExecutePlayerTurnScriptedActions();
  }
  if (!manager->IsPlayedByPointer(true)) Start(kComputerTurn, PlayAiForPlayer());
}

void TurnEngine::BeginTurn(bool playerTurn) {
  manager->tutorial->finishedTutorialTurnStartActions = false;
  // The marker still carries the number of the turn that has ended.
  if (playerTurn && manager->IsNetworkedGame()) {
    manager->online->RemoteSendBattleAction(
        {.actionType = BattleActionType::startPvPTurn, .isPlayer = true}, true);
  }
  manager->pump->thisTurnActionCounter = 0;
  ++manager->turnCounter;

  Reconnection& reconnection = *manager->reconnection;
  // Stopped at every turn start, so a countdown from the enemy's last turn cannot run into this
  // one. It starts afresh only while a human opponent is to move.
  reconnection.Stop("InBattleFallbackCountdown");
  if (!playerTurn && manager->IsAgainstHuman())
    reconnection.Start("InBattleFallbackCountdown", reconnection.InBattleFallbackCountdown());

  manager->clockManager->StartTimer();
  manager->playerTurnFlag = playerTurn;
  PlayerManager& side = *manager->GetPlayerManager(playerTurn);
  side.RefillMana();
  side.AddNewMana(true, false);
}

void TurnEngine::DrawForTurn(bool playerTurn) {
  const TurnScriptedData* script = manager->tutorial->CurrentTurnScript();
  // There is not always a script, and a script can forbid the draw.
  if (script && script->dontDrawCard) return;
  // The draw is only queued here; NextTurn waits for the queue before it broadcasts the start.
  if (manager->GetPlayerHand(playerTurn)->CanDrawTurnStartCard(true))
    manager->AddDrawCard(playerTurn, manager->globalVars.instantPriority);
}

void TurnEngine::BroadcastTurnStart(bool playerTurn) {
  // The side whose turn it is reacts first, units before hero: for an enemy turn the order is
  // false, true. Both sides are told whose turn it is.
  for (const bool side : {playerTurn, !playerTurn}) {
    manager->GetMinionManager(side)->BroadcastTurnStart(playerTurn);
    manager->GetHero(side)->OnTurnStart(playerTurn);
  }
}

// Actions are allowed only from here on, when the draw and the reactions to the turn start are
// over.
void TurnEngine::OpenTurn(bool playerTurn) {
  manager->allowPlayerActionsFlag = playerTurn;
  manager->allowEnemyActionsFlag = !playerTurn;
  manager->inspector->waitingToResolveActiveAbilityFlag = false;

  if (playerTurn) manager->playerHand->LightPlayableHand();
  manager->GetMinionManager(playerTurn)->ActivateMinions(playerTurn);
  manager->GetHero(playerTurn)->ActivateMinion(playerTurn);
  manager->clockManager->DisplayClockLight(playerTurn);
}

// Runs twice for a turn the player ends by the button, at the click and again in ResolveEndTurn,
// so everything in it must bear repeating.
void TurnEngine::CloseTurn() {
  manager->allowPlayerActionsFlag = false;
  manager->allowEnemyActionsFlag = false;
  manager->clockManager->DisplayClockLight(false);
  manager->clockManager->StopClock();
  manager->gesture->Cancel();
}

Routine TurnEngine::PlayAi() {
  // Goes on until a round makes no move; each round settles in the queue before the next choice is
  // made.
  for (bool moved = true; moved;) {
    // In a human's place it seems to think.
    if (manager->IsAgainstOnlineBot()) co_await Seconds(Random::Range(0.5f, 4.0f));
    while (manager->reconnection->disconnectPopup->IsActive()) co_await Seconds(0.3f);

    // Asked again in each round, so scripted and free moves can follow one another within a turn.
    const TurnScriptedData* script = manager->tutorial->CurrentTurnScript();
    if (script && script->scriptedTurn) {
      AiScripted& scripted = *manager->aiScriptedmanager;
      co_await Seconds(scripted.GetDelay(*script, manager->turnCounter, true));
      moved = scripted.PlayScriptedTurn(*manager, *script, manager->turnCounter);
      co_await Seconds(scripted.GetDelay(*script, manager->turnCounter, false));
    } else {
      co_await Seconds(1);
      moved = manager->aiManager->PlayTurn(*manager, false);
    }
    co_await manager->WaitForEmptyActionQueue();
  }
  co_await Seconds(0.1f);
  EndAITurn();
}

Routine TurnEngine::PlayAiForPlayer() {
  co_await manager->WaitForEmptyActionQueue();
  while (manager->aiManager->PlayTurn(*manager, true)) co_await manager->WaitForEmptyActionQueue();
  co_await Seconds(0.1f);
  // Ends the turn as a click would, with the same checks for permission and the tutorial.
  EndTurnClick();
}

void TurnEngine::EndTurnClick() {
  // Also turns away a second click, since CloseTurn has cleared the flag by then.
  if (!manager->allowPlayerActionsFlag) return manager->PlaySound(BattleSounds::EndTurnFailed);

  BattleTutorial& tutorial = *manager->tutorial;
  if (!tutorial.CheckIfPlayerActionPermittedInTutorial(BattleActionType::endTurn, nullptr,
                                                       nullptr)) {
    // Show again what the script is waiting for.
    if (manager->ActionsLeftInQueue() == 0 && tutorial.finishedTutorialTurnStartActions)
      tutorial.Start(tutorial.ExecutePlayerTurnScriptedActions());
    return;
  }

  manager->PlaySound(BattleSounds::EndTurnButton);
  // Stays set while the endTurn action waits in the queue; ResolveEndTurn clears it.
  manager->resolvingTurnEndFlag = true;
  // Closed at once, so that the player cannot act between the click and the end of the turn.
  CloseTurn();
  manager->AddAutoActionToQueue({.actionType = BattleActionType::endTurn, .isPlayer = true},
                                manager->globalVars.turnEndPriority);
}

void TurnEngine::EndAITurn() {
  // Nothing is closed here, unlike after the player's click; that is left to ResolveEndTurn.
  manager->AddAutoActionToQueue({.actionType = BattleActionType::endTurn, .isPlayer = false},
                                manager->globalVars.turnEndPriority);
}

void TurnEngine::ResolveEndTurn(bool isPlayer) {
  // The turn may end while the computer is still choosing; its routine must not play on into the
  // next turn.
  Stop(kComputerTurn);
  CloseTurn();
  // Only the end of the player's own turn is sent to the other device.
  if (isPlayer && manager->IsNetworkedGame()) {
    manager->online->RemoteSendBattleAction(
        {.actionType = BattleActionType::endTurn, .isPlayer = true}, true);
  }
  manager->resolvingTurnEndFlag = false;

  for (const bool side : manager->SidesInOrder()) {
    manager->GetMinionManager(side)->BroadcastTurnEnd(isPlayer);
    manager->GetHero(side)->OnTurnEnd(isPlayer);
  }
  manager->GetPlayerManager(isPlayer)->OnTurnEnd(isPlayer);
  // Changes after the reactions to the turn end and before both hands update their effects.
  manager->playerTurnFlag = !isPlayer;

  for (const bool side : manager->SidesInOrder())
    manager->GetPlayerHand(side)->UpdateCardEffects(true);
  if (isPlayer) manager->playerHand->StopLightPlayableHand();
  manager->tutorial->StopPointer();
  // Started rather than awaited, since NextTurn waits for the queue to empty.
  Start(NextTurn(!isPlayer));
}

Routine TurnEngine::ResolveDrawCard(bool playerDrawing) {
  // A card drawn normally sets that side's fatigue back to zero: after damage of 1 and 2, a
  // refilled deck makes the next fatigue start at 1 again.
  if (manager->GetDeck(playerDrawing).empty()) {
    co_await ResolveFatigue(playerDrawing);
    co_return;
  }
  (playerDrawing ? playerFatigue : enemyFatigue) = 0;
  co_await manager->GetPlayerHand(playerDrawing)
      ->AddDrawnCardToHand(manager->GetMulliganCard(playerDrawing));
}

Routine TurnEngine::ResolveFatigue(bool playerDrawing) {
  const VarsGlobal& vars = manager->globalVars;
  // Raised before use, so three draws in a row from an empty deck cost 1, 2 and 3, six in all.
  const int damage = ++(playerDrawing ? playerFatigue : enemyFatigue);

  fatigueCard->SetActive(true);
  co_await fatigueCard->DrawFatigue(manager->GetDeckManager(playerDrawing)->node->WorldPosition(),
                                    playerDrawing ? vars.playerFatiguePos : vars.enemyFatiguePos,
                                    damage);
  fatigueCard->SetActive(false);

  CardScript* warlord = manager->GetHero(playerDrawing);
  // The warlord is both source and target. The damage follows the card's animation, which has been
  // awaited above.
  manager->DealMultiDamage({warlord, damage, DamageType::Undersupplied}, {warlord},
                           vars.instantPriority);
}

}  // namespace sb
