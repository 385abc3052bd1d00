// The two doors that cover the board. Before the match they show the warlords and the search for an
// opponent or the choice of one; afterwards the result, the rating and the experience gained.
#pragma once

#include <vector>

#include "battle/overlay/door_face.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace sb {

class BattleManager;
class ClickButtonNavigation;
class LevelBar;
class TipPrebattle;
struct OnlineRankedMatchResult;
struct PrebuiltDeck;

// Its node is the opponent's door. Both doors are shut at x = 0.
class EnemyPrebattleScript : public Component {
 public:
  BattleManager* manager = nullptr;
  Node* playerPrebattle = nullptr;  // The player's door.
  DoorFace playerFace;
  DoorFace enemyFace;
  std::vector<Node*> flares;

  ClickButtonNavigation* exitPrebattleButton = nullptr;
  Node* practiceItems = nullptr;  // The prompt, the arrows and the button.
  Node* leftArrow = nullptr;
  Node* rightArrow = nullptr;
  Node* rankedItems = nullptr;  // The pendulum and its dial.
  Node* pendulum = nullptr;
  TipPrebattle* tipPrebattle = nullptr;

  Node* playerGlory = nullptr;  // Rays and falling gold.
  Node* playerDefeatOverlay = nullptr;
  Text* playerPreBattleRatingDif = nullptr;
  Text* playerPreBattleGemsRewardValue = nullptr;
  Node* tipCantLoseRank = nullptr;
  Node* xpHolder = nullptr;
  Node* xpBoostIcon = nullptr;
  LevelBar* levelBar = nullptr;
  Sprite* levelBubble = nullptr;
  Text* levelText = nullptr;
  Node* continueHint = nullptr;

  float pendulumPeriod = 0.7f;
  float pendulumFadeTime = 0.7f;
  float timeToGrantXP = 0.8f;

  Handlers GetHandlers() override;

  // One of these is called once the player's own warlord is on the board.
  void SetupRankedBattle();
  void SetupPracticeBattle();
  void SetupDungeonBattle();
  void SetupCasualBattle();
  void SetupTutorialBattle();

  // Stamps both warlords onto the doors.
  Routine StartTutorialBattle();
  Routine RankedOpponentFound();
  void StartFlares();
  void HideFlares();

  void PostbattleSetup(int startingPlayerXP, bool playerLoss, bool enemyLoss, bool showXpBar);
  Routine ShowVictoryAnim(bool playerLoss);
  // Both ratings, the change of the player's and, after a win, the gems.
  void ShowRatingChange(const OnlineRankedMatchResult& result, bool playerWon);
  Routine GrantXpAnim(int startingPlayerXP, int xpEarned, bool xpBoost);
  void ShowContinueHint();

 private:
  // The practice options are the computer's decks, the player's own, and then a random computer's.
  static constexpr int kRandomPlayerOption = -1;

  void PrebattleSetup();
  void ShowEnemy();
  void ClickExitPreBattle();
  void StartPendulum();
  Routine StopPendulum();
  // Slams the thing onto that side's door.
  Routine Stamp(Node* thing, DoorFace face);
  Routine Reveal(DoorFace face);

  int RandomComputerOption() const;
  void NextEnemy() { ShowPracticeOption(chosenPracticeEnemy + 1); }
  void PreviousEnemy() { ShowPracticeOption(chosenPracticeEnemy - 1); }
  void ShowPracticeOption(int option);
  void SelectEnemy();
  Routine FadePracticeButtons(bool includeExitButton);
  Routine SearchPracticeOpponent();

  void ClearPrebattle();
  Routine IncreaseBar(int startingPlayerXP, int xpEarned, bool secondBar);

  std::vector<const PrebuiltDeck*> availablePrebuiltDecks;
  int chosenPracticeEnemy = 0;
  int minAvailablePracticeOption = 0;
  bool choosing = false;
  bool enemyChosen = false;
  bool setupPhaseFinished = true;  // The pendulum has reached its endless swing.
  Tween pendulumAnim;
};

EnemyPrebattleScript* BuildPrebattleOverlay(Node* parent, BattleManager* manager);

}  // namespace sb
