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

 private:
  void ClickChatLine(int chatMsgIndex);
};

}  // namespace sb
