// The countdowns that keep a networked match from hanging on a lost connection or a lost message,
// and the restart after a long pause.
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

  // Both are started and stopped by their names.
  Routine InBattleFallbackCountdown();
  Routine MulliganFallbackCountdown();
};

}  // namespace sb
