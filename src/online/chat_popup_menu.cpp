/*
 * Labels the chat buttons and passes each click, as an index from 0, to the battle's chat.
 */
#include "online/chat_popup_menu.h"

#include "battle/battle_manager.h"
#include "battle/hud/battle_chat.h"
#include "engine/draw/text.h"
#include "menu/widgets/click_button.h"

namespace sb {

void ChatPopupMenu::SetupChatOptions() {
  for (int i = 0; i < Count(chatButtons); ++i)
    chatButtons[i]->buttonText->SetTerm(fmt::format("Battle/Chat/Option{}", i));
}

Handlers ChatPopupMenu::GetHandlers() {
  return {SB_HANDLER(ClickChat1), SB_HANDLER(ClickChat2), SB_HANDLER(ClickChat3),
          SB_HANDLER(ClickChat4), SB_HANDLER(ClickChat5), SB_HANDLER(ClickChat6)};
}

void ChatPopupMenu::ClickChatLine(int chatMsgIndex) {
  manager->chat->DisplayChatMessage(chatMsgIndex, true, false);
}

}  // namespace sb
