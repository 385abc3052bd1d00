// Tells the player which quest is done, and what it has paid.
#pragma once

#include "engine/scene/component.h"

namespace sb {

class GameMenuManager;
class PopupMenu;
class Text;
struct QuestProgress;

class QuestCompleted : public Component {
 public:
  Text* questText = nullptr;
  Text* rewardText = nullptr;

  void DisplayQuest(const QuestProgress& quest);
};

// The display is a component of the popup's node.
PopupMenu* BuildFinishedQuestPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb
