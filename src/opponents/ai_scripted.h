// Plays the steps of a tutorial's scripted turns, and points at those that are the player's. A step
// that cannot be carried out is logged and skipped, so a script never holds the battle up.
#pragma once

#include <string>

#include "base/math.h"
#include "board/card_list.h"

namespace sb {

class BattleManager;
class CardScript;
class RawCardScript;
enum class PositionReference;
enum class PositionRelation;
struct ScriptedAction;
struct ScriptedActionData;
struct TurnScriptedData;

class AiScripted {
 public:
  int actionCounter = 0;  // The next step of this turn's script.
  int currentTurn = 0;

  // A later turn begins at its first step.
  void UpdateTurn(int turnCounter);
  bool FinishedScriptedActionsInTurn(const TurnScriptedData& turnData) const;

  // Plays the next step. False when it is the player's, or when none follows.
  bool PlayScriptedTurn(BattleManager& manager, const TurnScriptedData& turnData, int turnCounter);
  // Before the next step, or after the last one played.
  float GetDelay(const TurnScriptedData& turnData, int turnCounter, bool delayBefore);
  void PlayerChoiceAction() { ++actionCounter; }
  bool CheckIfWaitingToClickCard(BattleManager& manager, const TurnScriptedData& turnData,
                                 int turnCounter, const CardScript* cardClicked);
  bool CheckIfWaitingToUseAbility(BattleManager& manager, const TurnScriptedData& turnData,
                                  int turnCounter, const CardScript* cardSelected);

  static void ExecuteAction(BattleManager& manager, const ScriptedAction& action);
  static void ShowPlayerActionAnim(BattleManager& manager, const ScriptedAction& playerAction);
  // Only the pointer of a step that is made with a card, from where that card is drawn now.
  static void PointAtCard(BattleManager& manager, const ScriptedAction& playerAction);

  // Whether the hand shows that ability dragged onto the target, rather than tapped.
  static bool AimsAbility(const CardScript& unit, const CardScript* target);
  // What a tip says: of the player's next move with an ability that is only tapped, its second
  // text, so that the words tell of the very gesture that the hand shows.
  static std::string TipWords(const BattleManager& manager, const ScriptedAction& tip);

  // The acting card or the target that an entry means; null when there is none.
  static CardScript* GetActingCard(const BattleManager& manager,
                                   const ScriptedActionData& actionData, bool acting);
  // The first of that definition, or else the first.
  static CardScript* GetChosenCard(const CardList& availableUnits,
                                   const RawCardScript* chosenMinion);
  static Vec2 GetTipPosition(const BattleManager& manager, PositionReference positionReference,
                             PositionRelation positionRelation, const RawCardScript* referenceUnit);
  struct TipPlace {
    Vec2 position;
    PositionRelation side;
  };
  // Where a bubble of that size stands beside its anchor, and on which side. Beside a unit on the
  // field that is the authored side unless the bubble would lie over a unit or a side bar there and
  // the other side is clear of them all. Where neither is, it stays right beside the unit, so that
  // it points at that unit and no other, over a neighbour rather than a side bar unless the other
  // side would lie over a side bar too: where the player has put a minion decides what lies beside
  // it. Beside a card in the hand the bubble keeps out of the way of that card shown enlarged, and
  // of what every card of the hand costs; beside the card at an end of the hand it turns to the
  // open side, so that it points at that card and not at its neighbour.
  static TipPlace GetTipPlace(const BattleManager& manager, PositionReference positionReference,
                              PositionRelation positionRelation, const RawCardScript* referenceUnit,
                              Vec2 bubbleSize);

 private:
  const ScriptedAction* AwaitedStep(const TurnScriptedData& turnData, int turnCounter);
};

}  // namespace sb
