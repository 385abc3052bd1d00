// The strip that shows for a moment, after a battle, which quests have moved on.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class QuestSlot;
struct QuestProgress;

class QuestProgressManager : public Component {
 public:
  std::vector<QuestSlot*> questProgressSlots;
  float slotStep = 0;  // From the centre of one slot to the next.
  float timeToOpen = 0.35f;
  float timeToShow = 3;

  void DisplayQuests(const std::vector<QuestProgress>& quests);
  void HideSlots();

 private:
  Routine GrowAndShrink(QuestSlot* slot);
};

QuestProgressManager* BuildQuestProgressStrip(Node* parent);

}  // namespace sb
