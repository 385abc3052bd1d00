// One quest on the screen, with its reward and how far it has come.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "meta/quests/quest.h"

namespace sb {

class Text;

namespace kit {
class ProgressBar;
}

class QuestSlot : public Component {
 public:
  using CancelOperation = std::function<void(const QuestProgress&)>;

  Node* questDisplay = nullptr;
  Text* descText = nullptr;
  Text* awardText = nullptr;
  kit::ProgressBar* progressBar = nullptr;
  Node* cancelQuestButton = nullptr;  // The strip's slots have none.
  float timeToWait = 0.5f;
  float timeToShow = 0.4f;

  void DisplayQuest(const QuestProgress& quest, bool showAsNew, CancelOperation onCancel = {});
  void ShowCancelQuestButton(bool shown);

  void CancelQuest() { cancelQuestCallback(questProgress); }
  Handlers GetHandlers() override { return {SB_HANDLER(CancelQuest)}; }

 private:
  Routine ShowNewQuest();

  QuestProgress questProgress;
  CancelOperation cancelQuestCallback;
};

}  // namespace sb
