/*
 * Fills one slot of the strip for each quest and starts a routine for it, which grows the slot,
 * holds it and shrinks it away.
 */
#include "meta/quests/quest_progress_manager.h"

#include "engine/engine.h"
#include "menu/kit/placement.h"
#include "meta/quests/quest_slot.h"

namespace sb {
namespace {

constexpr float kClosedScale = 0.001f;

}  // namespace

void QuestProgressManager::DisplayQuests(const std::vector<QuestProgress>& quests) {
  // Ends an earlier showing first; its routines would otherwise shrink and hide slots that are in
  // use again.
  HideSlots();
  // Quests beyond the number of slots are left out.
  const int count = std::min(Count(quests), Count(questProgressSlots));
  for (int i = 0; i < count; ++i) {
    QuestSlot* slot = questProgressSlots[i];
    slot->node->SetLocalPosition({kit::Spread(i, count, slotStep), 0});
    slot->DisplayQuest(quests[i], false);
    Start(GrowAndShrink(slot));
  }
}

void QuestProgressManager::HideSlots() {
  StopAllRoutines();
  for (QuestSlot* slot : questProgressSlots) {
    slot->node->KillTweens();
    slot->SetActive(false);
  }
}

Routine QuestProgressManager::GrowAndShrink(QuestSlot* slot) {
  // Made tiny before it is switched on, so it never flashes up at full size.
  slot->node->SetScale(kClosedScale);
  slot->SetActive(true);
  co_await slot->node->ScaleTo(1, timeToOpen);
  co_await Seconds(timeToShow);
  co_await slot->node->ScaleTo(kClosedScale, timeToOpen);
  slot->SetActive(false);
}

}  // namespace sb
