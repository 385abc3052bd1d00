// The countdowns that keep a networked match from hanging on a lost connection or a lost message,
// and the restart after a long pause. They count real seconds, for the two devices need not play at
// the same pace.
#pragma once

#include "battle/battle_concern.h"

namespace sb {

class PopupMenu;
class Text;

class Reconnection : public BattleConcern {
 public:
  using BattleConcern::BattleConcern;

  PopupMenu* disconnectPopup = nullptr;
  Text* disconnectText = nullptr;
  Text* disconnectTimerText = nullptr;

  // Takes the place of any countdown for the other side.
  void DisconnectedDuringBattle(bool isPlayer);
  void SuccessfulReconnection();
  void ReceiveEnemyForfeit();
  // A last blow that has not left this device wins nothing: the opponent, who has not seen it, is
  // counting down to a victory of their own. If so, the match stands still and ends on the receipt.
  bool HoldsBackVictory(bool fallenSide);

  // Both are started and stopped by their names, and stand still while a connection is down.
  Routine InBattleFallbackCountdown();
  Routine MulliganFallbackCountdown();

 private:
  void OnPaused() override;
  void OnResumed() override;

  Routine AttemptReconnect();
  Routine ForfeitDisconnectedEnemy();
  Routine AwaitReceipt(bool fallenSide);
  void LoseByDisconnection(bool isPlayer);
  void ShowSecondsLeft(int seconds);
  Routine WaitWhileConnected(float seconds);

  RoutineHandle countdown;
  bool hasAwaitedReceipt = false;
  int playerDisconnects = 0;
  int enemyDisconnects = 0;
};

}  // namespace sb
