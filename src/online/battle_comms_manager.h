// The messages that the two devices of a battle exchange.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class BattleManager;

class BattleCommsManager : public Component {
 public:
  void Setup(BattleManager* battle) { manager = battle; }

  void ResetActionCounter();
  void SendForfeit();
  // Nothing is sent while the connection is down.
  void SendChatMessage(int messageIndex);

 private:
  BattleManager* manager = nullptr;
};

}  // namespace sb
