// The active quests, in the main menu's quest popup.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sb {

class GameMenuManager;
class MessagePopup;
class PlayerDataManager;
class PopupMenu;
class QuestSlot;
struct QuestProgress;

class QuestManager : public Component {
 public:
  GameMenuManager* manager = nullptr;
  std::vector<QuestSlot*> questSlots;
  Node* noQuestsText = nullptr;
  Ref<MessagePopup> confirmationPopup;  // Asks whether to replace a quest.

  void DisplayQuests();
  bool IsConfirmationPopupOpen() const;
  void CloseConfirmationPopup();

 private:
  void OnDisabled() override;
  void DisplayPlayerQuests(PlayerDataManager& playerData);
  void CancelQuest(const QuestProgress& quest);
  void ReplaceQuest(const QuestProgress& quest);
};

// Also gives the menu its questManager and mineManager.
PopupMenu* BuildQuestPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
