// Runs the script in the player's turn, with its tips and its pointer.
#include "battle/battle_manager.h"
#include "battle/flow/turn_engine.h"
#include "battle/input/pointer_gesture.h"
#include "battle/queue/action_pump.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/displays/your_turn_script.h"
#include "board/player_hand.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "opponents/ai_scripted.h"
#include "opponents/scripted_turns.h"

namespace sb {

Routine BattleTutorial::ExecutePlayerTurnScriptedActions() {
  if (!manager->IsTutorial() || !manager->playerTurnFlag || executingTutorialActionsFlag) co_return;
  executingTutorialActionsFlag = true;
  co_await PlayStepsUntilThePlayersOwn();
  executingTutorialActionsFlag = false;

  if (!manager->playerTurnFlag) co_return;
  finishedTutorialTurnStartActions = true;
  manager->playerHand->LightPlayableHand();
}

Routine BattleTutorial::PlayStepsUntilThePlayersOwn() {
  const TurnScriptedData* turn = CurrentTurnScript();
  if (!turn || !turn->scriptedTurn) co_return;

  AiScripted& script = *manager->aiScriptedmanager;
  const int turnCounter = manager->turnCounter;
  script.UpdateTurn(turnCounter);
  const YourTurnScript& sign = *manager->turns->yourTurn;
  for (;;) {
    co_await manager->WaitForEmptyActionQueue();
    co_await Seconds(script.GetDelay(*turn, turnCounter, true));
    // The turn sign swings over the whole field: the script's words and hand come once it has
    // gone, to be seen whole.
    co_await Until([&sign] { return !sign.IsActive(); });
    // A quick player has made the next move, or ended the turn, before it was pointed at.
    co_await manager->WaitForEmptyActionQueue();
    if (!manager->playerTurnFlag || !script.PlayScriptedTurn(*manager, *turn, turnCounter)) break;

    co_await Seconds(script.GetDelay(*turn, turnCounter, false));
    co_await Until([this] { return !waitingForTutorialTipFlag; }, 0.1f);
  }
}

void BattleTutorial::ShowTutorialTip(const SmallTipData& tipData, bool useVarorizl,
                                     MascotSpeech speech) {
  if (tipData.waitForTip) waitingForTutorialTipFlag = true;
  if (useVarorizl) LayMascotFor(speech);
  TutorialTipScript* presenter = useVarorizl ? varorizTip : tutorialTip;
  Start(presenter->ShowTip(tipData));
}

// A tip that stands beside the pointer has been followed too, however quickly.
void BattleTutorial::StopPointerAnim() {
  if (tutorialPointer->activeAnim()) EndMoveTip();
  tutorialPointer->StopAnim();
}

void BattleTutorial::HoldPointerDuringMoves() {
  if (!tutorialPointer) return;
  const bool moving = manager->gesture->IsMakingMove() || !manager->pump->IsIdle();
  tutorialPointer->Hold(moving);
  if (!moving) FollowPressedCard();
}

void BattleTutorial::PointerPresses(const CardScript* card, const ScriptedAction* step) {
  pressedCard = card;
  pressedStep = step;
  if (card) pressedCardPose = card->node->WorldTransform();
}

void BattleTutorial::FollowPressedCard() {
  if (!pressedCard) return;
  if (!tutorialPointer->activeAnim()) return PointerPresses(nullptr, nullptr);
  if (!pressedCard->IsInHand() || pressedCard->node->WorldTransform() == pressedCardPose) return;
  AiScripted::PointAtCard(*manager, *pressedStep);
}

// Also when the move was made before the hand had begun to show it.
void BattleTutorial::EndMoveTip() { tutorialTip->waitingForClickFlag = false; }

void BattleTutorial::Halt() {
  if (!manager->IsTutorial()) return;
  StopAllRoutines();
  tutorialTip->SetActive(false);
  smallTutorialTip->SetActive(false);
  varorizTip->SetActive(false);
}

}  // namespace sb
