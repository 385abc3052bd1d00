// The choice of the six lines that the player's warlord can say.
#pragma once

#include <array>

#include "menu/popups/popup_menu.h"

namespace sb {

class BattleManager;
class ClickButton;

class ChatPopupMenu : public PopupMenu {
 public:
  BattleManager* manager = nullptr;
  std::array<ClickButton*, 6> chatButtons{};

  void SetupChatOptions();
  Handlers GetHandlers() override;

  // The buttons, which count from 1.
  void ClickChat1() { ClickChatLine(0); }
  void ClickChat2() { ClickChatLine(1); }
  void ClickChat3() { ClickChatLine(2); }
  void ClickChat4() { ClickChatLine(3); }
  void ClickChat5() { ClickChatLine(4); }
  void ClickChat6() { ClickChatLine(5); }

 private:
  void ClickChatLine(int chatMsgIndex);
};

}  // namespace sb
