// The two doors that cover the board. Before the match they show the warlords and the search for an
// opponent or the choice of one; afterwards the result, the rating and the experience gained.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class BattleManager;
class Text;
struct OnlineRankedMatchResult;

// Its node is the opponent's door. Both doors are shut at x = 0.
class EnemyPrebattleScript : public Component {
 public:
  BattleManager* manager = nullptr;
  Node* playerPrebattle = nullptr;  // The player's door.
  Text* playerNamePreBattle = nullptr;

  // One of these is called once the player's own warlord is on the board.
  void SetupRankedBattle();
  void SetupPracticeBattle();
  void SetupDungeonBattle();
  void SetupCasualBattle();

  Routine RankedOpponentFound();
  void StartFlares();
  void HideFlares();

  void PostbattleSetup(int startingPlayerXP, bool playerLoss, bool enemyLoss, bool showXpBar);
  Routine ShowVictoryAnim(bool playerLoss, bool enemyLoss);
  // Both ratings, the change of the player's and, after a win, the gems.
  void ShowRatingChange(const OnlineRankedMatchResult& result, bool playerWon);
  Routine GrantXpAnim(int startingPlayerXP, int xpEarned, bool xpBoost);
};

EnemyPrebattleScript* BuildPrebattleOverlay(Node* parent, BattleManager* manager);

}  // namespace sb
