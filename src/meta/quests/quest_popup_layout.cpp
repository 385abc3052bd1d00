#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/mines/mine_manager.h"
#include "meta/quests/quest_manager.h"

namespace sb {

PopupMenu* BuildQuestPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  PopupMenu* popup = kit::AddPopup(parent, "QuestPopup",
                                   {.at = {0, -0.5f},
                                    .size = {15, 8.2f},
                                    .title = "MainMenu/Buttons/Quests",
                                    .onClose = {menu, "ClickCloseQuestPopup"}});
  menu->questManager = popup->node->AddChild("QuestManager")->Add<QuestManager>();
  menu->mineManager = popup->node->AddChild("MineManager")->Add<MineManager>();
  return popup;
}

}  // namespace sb
