// What a tutorial stage changes in a battle: its own opening, the moves that its script allows, the
// parts of the screen that it hides, and its tips. Outside a tutorial it allows and shows
// everything.
#pragma once

#include <optional>

#include "base/math.h"
#include "battle/battle_action_type.h"
#include "battle/battle_concern.h"
#include "engine/scene/node.h"
#include "engine/scene/transform.h"

namespace sb {

class CardScript;
class TutorialPointer;
class TutorialTipScript;
class VarorizTipScript;
struct ScriptedAction;
struct SmallTipData;
struct TurnScriptedData;
struct TutorialStage;
struct TutorialTip;

// Where the mascot speaks a line: beside itself at the foot of the screen, or, for a line about a
// card in the hand, raised over the player's row so that the hand stays in sight.
enum class MascotSpeech { Beside, AboveTheHand };

class BattleTutorial : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  // Only in a tutorial.
  TutorialTipScript* smallTutorialTip = nullptr;
  TutorialTipScript* tutorialTip = nullptr;
  VarorizTipScript* varorizTip = nullptr;
  TutorialPointer* tutorialPointer = nullptr;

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
  // Once a frame: the pointer waits while the player makes a move, and until it has resolved.
  void HoldPointerDuringMoves();
  // The match is over: the script, its tips and the opening stop where they are.
  void Halt();
  // The player's attack, play or ability has resolved.
  void OnPlayerMoved();
  // Goes on with the script if it was waiting for a click on this card.
  void OnCardClicked(const CardScript* card);
  // The pointer presses this card of the hand for that step, or none. Wherever the card is drawn
  // next, the pointer follows it.
  void PointerPresses(const CardScript* card, const ScriptedAction* step);

  // These only in a tutorial.
  void TutorialSetup();
  Routine ExecutePlayerTurnScriptedActions();
  void ShowTutorialTip(const SmallTipData& tipData, bool useVarorizl,
                       MascotSpeech speech = MascotSpeech::Beside);
  void FinishWaitingForTutorialTip() { waitingForTutorialTipFlag = false; }
  bool CanSkipStage() const;
  // After the last deaths: the lesson, or the same stage again.
  Routine ShowLesson();
  Routine RestartTutorialStage();
  void ClickPlayNextTutorial();
  void ClickReplayTutorialStage();

  Handlers GetHandlers() override;

 private:
  bool StageSays(bool TutorialStage::*flag) const;
  void LayMascotFor(MascotSpeech speech);
  void StopPointerAnim();
  // The words that say what to do go once it is done.
  void EndMoveTip();
  void ClickSkip();
  void ClickLogin();

  Routine TutorialFirstTipsSequence();
  Routine TutorialNormalSequence();
  Routine LandWarlord(bool isPlayer, bool showStats, float pause);
  Routine ExplainFigure(bool isHealth, TutorialTip tip);
  Routine IntroduceOpponent(float timeToRead);
  Routine PlayStepsUntilThePlayersOwn();

  void FollowPressedCard();

  std::optional<DrawOrder> usualMascotOrder;  // While a line about the hand is spoken.
  bool waitingForTutorialTipFlag = false;
  bool executingTutorialActionsFlag = false;
  const CardScript* pressedCard = nullptr;
  const ScriptedAction* pressedStep = nullptr;
  Transform pressedCardPose;
};

// The tips, the mascot and the pointer.
void BuildTutorialGuides(Node* parent, BattleTutorial* tutorial);
// Over the player's row, right of the mascot's head: between the figures of the player's units and
// the opponent's units, clear of the hand and of the side bars. None where that leaves too little
// room.
std::optional<Rect> SpeechAboveTheHand(const BattleManager& manager);

}  // namespace sb
