// What the rest of the battle asks of the tutorial, in any kind of match.
#include <algorithm>

#include "base/math.h"
#include "battle/battle_manager.h"
#include "battle/hud/battle_hud.h"
#include "battle/online/online_battle.h"
#include "battle/tutorial/battle_tutorial.h"
#include "menu/tips/tutorial_tip_script.h"
#include "menu/tutorial/tutorial_stage.h"
#include "menu/widgets/click_navigation.h"
#include "opponents/ai_scripted.h"
#include "player/player_data_manager.h"

namespace sb {

// Null outside a tutorial match, so a caller that tests the pointer needs no separate test of the
// mode.
const TutorialStage* BattleTutorial::CurrentStage() const {
  return manager->IsTutorial() ? manager->playerData->currentTutorialStage() : nullptr;
}

// Turns are counted from one and script entries from zero: turn 3 reads entry 2. Before the first
// turn the index is -1, which HasIndex has to turn away like an index past the end of the script.
const TurnScriptedData* BattleTutorial::CurrentTurnScript() const {
  const TutorialStage* stage = CurrentStage();
  const int index = manager->turnCounter - 1;
  return stage && HasIndex(stage->turnScriptedData, index) ? &stage->turnScriptedData[index]
                                                           : nullptr;
}

bool BattleTutorial::CheckIfPlayerActionPermittedInTutorial(BattleActionType actionType,
                                                            const CardScript* actingUnit,
                                                            const CardScript* targetUnit) const {
  if (!manager->IsTutorial()) return true;
  // Without this line the missing script entry of turn 0 would count as free play below and permit
  // every action.
  if (manager->turnCounter <= 0) return false;

  const TurnScriptedData* turn = CurrentTurnScript();
  const int stepIndex = manager->aiScriptedmanager->actionCounter;
  // Play is free on a turn that has no script, and again once actionCounter has passed the last
  // scripted step.
  if (!turn || !turn->scriptedTurn || !HasIndex(turn->scriptedActions, stepIndex)) return true;

  const ScriptedAction& step = turn->scriptedActions[stepIndex];
  // A step that is not the player's own refuses everything. On the player's step one match among
  // the expected actions is enough, and an empty list permits nothing.
  return step.playerAction &&
         std::ranges::any_of(step.scriptedActionData, [&](const ScriptedActionData& expected) {
           return expected.CheckIfMatchesActionData(actionType, actingUnit, targetUnit);
         });
}

// False in an ordinary battle, so the callers that negate a hide flag show their part there.
bool BattleTutorial::StageSays(bool TutorialStage::*flag) const {
  const TutorialStage* stage = CurrentStage();
  return stage && stage->*flag;
}

bool BattleTutorial::CanDisplayDeckSize() const {
  return !StageSays(&TutorialStage::hideCardsLeftInDeck);
}

bool BattleTutorial::CanDisplayCemeteryInTutorial() const {
  return !StageSays(&TutorialStage::hideCemetery);
}

bool BattleTutorial::CanDisplayLargeCardInTutorial() const {
  return !StageSays(&TutorialStage::hideLargeCardDisplay);
}

bool BattleTutorial::CanDisplayChatInTutorial() const {
  return !StageSays(&TutorialStage::hideChat);
}

// A shown card explains its figures only while no bubble waits to be read or followed.
bool BattleTutorial::ShowTutorialCardDescTip() const {
  // tutorialTip is read last, when a running tutorial stage is already certain.
  return IsTutorialStageAvailable() && StageSays(&TutorialStage::showStatsDefinition) &&
         !tutorialTip->waitingForClickFlag;
}

bool BattleTutorial::IsWaitingToClickCard(const CardScript* card) const {
  const TurnScriptedData* turn = CurrentTurnScript();
  // The script takes the turn by reference, so a null turn has to end the test first.
  return turn && manager->aiScriptedmanager->CheckIfWaitingToClickCard(*manager, *turn,
                                                                       manager->turnCounter, card);
}

bool BattleTutorial::IsWaitingToUseAbility(const CardScript* card) const {
  const TurnScriptedData* turn = CurrentTurnScript();
  return turn && manager->aiScriptedmanager->CheckIfWaitingToUseAbility(*manager, *turn,
                                                                        manager->turnCounter, card);
}

void BattleTutorial::StopPointer() {
  // StopPointerAnim uses tutorialPointer without a test of its own, so the mode is checked here.
  if (manager->IsTutorial()) StopPointerAnim();
}

void BattleTutorial::OnPlayerMoved() {
  if (!manager->IsTutorial() || !manager->playerTurnFlag) return;
  manager->aiScriptedmanager->PlayerChoiceAction();
  StopPointer();
  EndMoveTip();
}

void BattleTutorial::OnCardClicked(const CardScript* card) {
  // A click on a card the script is not waiting for leaves the script, the pointer and the tip as
  // they are.
  if (!IsWaitingToClickCard(card)) return;
  manager->aiScriptedmanager->PlayerChoiceAction();
  StopPointer();
  EndMoveTip();
  // Does nothing while an earlier run is still playing its steps, as executingTutorialActionsFlag
  // is then set.
  Start(ExecutePlayerTurnScriptedActions());
}

Handlers BattleTutorial::GetHandlers() { return {SB_HANDLER(ClickSkip), SB_HANDLER(ClickLogin)}; }

void BattleTutorial::ClickSkip() {
  if (!manager->IsTutorial() || !CanSkipStage()) return;
  manager->hud->skipTutorialButton->SetPressedState(true);
  // The opponent's hero is declared dead, with WinButton as the result.
  manager->DeadHero(false, BattleResult::WinButton);
}

// The last stage has to be won.
bool BattleTutorial::CanSkipStage() const {
  // With five stages, indices 0 to 3 can be skipped and 4 cannot.
  return manager->playerData->tutorialStageIndex < Count(manager->playerData->tutorialStages) - 1;
}

void BattleTutorial::ClickLogin() {
  if (manager->IsTutorial()) manager->online->FinishedLeavingBattle();
}

}  // namespace sb
