// The active quests, in the main menu's quest popup.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class GameMenuManager;
class PopupMenu;

class QuestManager : public Component {
 public:
  void DisplayQuests();
  // The question whether to replace a quest.
  bool IsConfirmationPopupOpen() const;
  void CloseConfirmationPopup();
};

// Also gives the menu its questManager and mineManager.
PopupMenu* BuildQuestPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
