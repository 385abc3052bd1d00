// Starts and ends turns, draws cards, and paces the computer while it plays.
#pragma once

#include "battle/battle_concern.h"

namespace sb {

class FatigueCard;
class YourTurnScript;

class TurnEngine : public BattleConcern {
 public:
  // The name of the routine in which the computer plays a turn.
  static constexpr std::string_view kComputerTurn = "ComputerTurn";

  using BattleConcern::BattleConcern;

  YourTurnScript* yourTurn = nullptr;
  FatigueCard* fatigueCard = nullptr;

  // Draws from an empty deck since the last card.
  int playerFatigue = 0;
  int enemyFatigue = 0;

  Routine NextTurn(bool playerTurn);
  void EndTurnClick();
  void EndAITurn();

  void ResolveEndTurn(bool isPlayer);
  Routine ResolveDrawCard(bool playerDrawing);

 private:
  void BeginTurn(bool playerTurn);
  void DrawForTurn(bool playerTurn);
  void BroadcastTurnStart(bool playerTurn);
  void OpenTurn(bool playerTurn);
  void CloseTurn();
  Routine PlayAi();
  Routine PlayAiForPlayer();
  Routine ResolveFatigue(bool playerDrawing);
};

}  // namespace sb
