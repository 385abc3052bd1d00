// A move on its way from one board to the other. It is written when it resolves and read when it
// resolves, so that its indexes mean the same cards on both.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "battle/online/online_battle.h"
#include "battle/queue/action_pump.h"
#include "board/card/card_script.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "online/battle_comms_manager.h"

namespace sb {
namespace {

using enum BattleActionType;

constexpr int kNoTarget = GameStaticData::nullDummyValue;
constexpr int kMostHeldMoves = 500;  // Far more than a turn has time for.

}  // namespace

void OnlineBattle::RemoteSendBattleAction(const BattleAction& battleAction, bool addToLog) {
  // A forfeit or a cancellation can come while a move is under way.
  if (manager->IsOver()) return;
  if (battleAction.actionType != startPvPTurn) CountMove(battleAction);
  manager->commsManager->RemoteSendPlayerAction(ParsePlayerAction(battleAction), addToLog);
}

PlayerAction OnlineBattle::ParsePlayerAction(const BattleAction& action) {
  PlayerAction sent{.actionType = action.actionType,
                    .targetCardID = kNoTarget,
                    .targettingOwnUnits = true,
                    .actionCounter = ++totalSentActionCounter,
                    .actionTurn = manager->turnCounter};

  const CardScript* target = action.targetCard;
  if (action.actionType == playCardFromHand) {
    sent.actingCardID = action.actionValue;
    sent.cardPlayedPos = -action.targetPosition;
    if (target == action.actingCard) target = nullptr;
  } else if (action.actingCard) {
    sent.actingCardID = SentIndexOf(action.actingCard);
  }
  if (target) {
    sent.targetCardID = SentIndexOf(target);
    sent.targettingOwnUnits = target->isPlayer;
  }
  return sent;
}

int OnlineBattle::SentIndexOf(const CardScript* unit) const {
  return -manager->GetMinionManager(unit->isPlayer)->GetIndexOfCard(unit);
}

void OnlineBattle::ReceivePlayerAction(const PlayerAction& playerAction) {
  if (Count(heldMoves) >= kMostHeldMoves)
    return CancelMatchResult("The opponent sends moves without end", false);
  heldMoves.push_back(playerAction);
}

// One at a time, since the move before may be the one that ends the turn.
void OnlineBattle::OnFrame() {
  if (heldMoves.empty() || !manager->duringBattleFlag) return;
  const PlayerAction move = heldMoves.front();

  // The marker of a turn's start changes nothing, and bears the number of the turn before.
  if (move.actionType == startPvPTurn) {
    heldMoves.pop_front();
    return manager->commsManager->ResetActionCounter();
  }

  const int turn = manager->turnCounter;
  const bool isDue = move.actionTurn == turn && !manager->playerTurnFlag;
  if (!isDue && move.actionTurn != turn + 1) {
    RefuseEnemyAction(move, "it is out of turn");
  } else if (isDue && manager->allowEnemyActionsFlag && manager->pump->IsIdle()) {
    heldMoves.pop_front();
    manager->AddAutoActionToQueue({.actionType = remotePlayerAction, .playerAction = move},
                                  ActionPriority::Player);
  }
}

// This only finds the cards. The resolver then puts the move to the test that any move must pass.
BattleAction OnlineBattle::ParseEnemyAction(const PlayerAction& playerAction) {
  BattleAction move{.actionType = playerAction.actionType};
  switch (move.actionType) {
    case endTurn: CountMove(move); return move;
    case attack:
    case playActiveAbility: move.actingCard = UnitAt(false, playerAction.actingCardID); break;
    case playCardFromHand:
      move.actingCard = manager->enemyHand->GetCardInPos(playerAction.actingCardID);
      move.fromEnemyHand = true;
      move.targetPosition = playerAction.cardPlayedPos;
      break;
    default: return RefuseEnemyAction(playerAction, "no player makes such a move");
  }
  if (!move.actingCard) return RefuseEnemyAction(playerAction, "there is no such card");

  if (playerAction.targetCardID != kNoTarget) {
    const bool aimsAtUs = move.actionType == attack || !playerAction.targettingOwnUnits;
    move.targetCard = UnitAt(aimsAtUs, playerAction.targetCardID);
    if (!move.targetCard) return RefuseEnemyAction(playerAction, "there is no such target");
  }

  if (move.actionType == attack) move.actingCard->SetupAttack(false);
  if (move.actionType == playActiveAbility) move.actingCard->SetupActiveAbility();
  CountMove(move);
  return move;
}

CardScript* OnlineBattle::UnitAt(bool isPlayer, int boardIndex) const {
  return boardIndex == 0 ? manager->GetHero(isPlayer)
                         : manager->GetMinionManager(isPlayer)->GetCardInPos(boardIndex);
}

BattleAction OnlineBattle::RefuseEnemyAction(const PlayerAction& playerAction,
                                             std::string_view reason) {
  CancelMatchResult(fmt::format("The opponent's {} of {} on {} for turn {} is refused: {}",
                                playerAction.actionType, playerAction.actingCardID,
                                playerAction.targetCardID, playerAction.actionTurn, reason),
                    false);
  return {};
}

void OnlineBattle::CountMove(const BattleAction& move) {
  lastMove =
      fmt::format("move {} in turn {}, {}", ++movesPlayed, manager->turnCounter, move.actionType);
  if (move.actingCard) lastMove += " of " + move.actingCard->rawCardData->uniqueId;
  if (move.targetCard) lastMove += " on " + move.targetCard->rawCardData->uniqueId;
}

}  // namespace sb
