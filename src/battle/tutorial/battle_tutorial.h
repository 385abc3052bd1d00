// What a tutorial stage changes in a battle: its own opening, the moves that its script allows, the
// parts of the screen that it hides, and its tips. Outside a tutorial it allows and shows
// everything.
#pragma once

#include "battle/battle_action_type.h"
#include "battle/battle_concern.h"

namespace sb {

class CardScript;
struct TurnScriptedData;
struct TutorialStage;

class BattleTutorial : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  bool finishedTutorialTurnStartActions = true;

  // Null outside a tutorial.
  const TutorialStage* CurrentStage() const;
  // Null also before the first turn and after the script's last.
  const TurnScriptedData* CurrentTurnScript() const;
  bool IsTutorialStageAvailable() const { return CurrentTurnScript() != nullptr; }

  bool CheckIfPlayerActionPermittedInTutorial(BattleActionType actionType,
                                              const CardScript* actingUnit,
                                              const CardScript* targetUnit) const;
  bool CanDisplayDeckSize() const;
  bool CanDisplayCemeteryInTutorial() const;
  bool CanDisplayLargeCardInTutorial() const;
  bool CanDisplayChatInTutorial() const;
  bool ShowTutorialCardDescTip() const;

  // Whether the script's present step is the player's, and is this.
  bool IsWaitingToClickCard(const CardScript* card) const;
  bool IsWaitingToUseAbility(const CardScript* card) const;

  // These may be called in any match.
  void StopPointer();
  // The player's attack, play or ability has resolved.
  void OnPlayerMoved();
  // Goes on with the script if it was waiting for a click on this card.
  void OnCardClicked(const CardScript* card);

  // These only in a tutorial.
  void TutorialSetup();
  Routine ExecutePlayerTurnScriptedActions();
  bool CanSkipStage() const;
  void HideTips();
  // After the last deaths: the lesson, or the same stage again.
  Routine ShowLesson();
  Routine RestartTutorialStage();

  Handlers GetHandlers() override;

 private:
  bool StageSays(bool TutorialStage::*flag) const;
  bool IsTipWaitingForClick() const;
  void StopPointerAnim();
  void ClickSkip();
  void ClickLogin();
};

}  // namespace sb
