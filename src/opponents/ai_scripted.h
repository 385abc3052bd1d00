// Plays the steps of a tutorial's scripted turns, and points at those that are the player's.
#pragma once

namespace sb {

class BattleManager;
class CardScript;
struct TurnScriptedData;

class AiScripted {
 public:
  int actionCounter = 0;  // The next step of this turn's script.

  // Plays the next step. True when more follow.
  bool PlayScriptedTurn(BattleManager& manager, const TurnScriptedData& turnData, int turnCounter);
  float GetDelay(BattleManager& manager, const TurnScriptedData& turnData, int turnCounter,
                 bool delayBefore);
  void PlayerChoiceAction() { ++actionCounter; }
  bool CheckIfWaitingToClickCard(BattleManager& manager, const TurnScriptedData& turnData,
                                 int turnCounter, const CardScript* cardClicked);
  bool CheckIfWaitingToUseAbility(BattleManager& manager, const TurnScriptedData& turnData,
                                  int turnCounter, const CardScript* cardSelected);
};

}  // namespace sb
