/*
 * Draws a run's progress by reusing a fixed row of slots. Each call picks the first stage to show
 * from the current one, then places, shows and marks every slot anew, so nothing carries over but
 * the origin of the row. An arena run that is over shows a single prize instead, once no victory
 * is pending.
 */
#include "meta/events/stage_tracker.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "meta/events/event_sprites.h"
#include "meta/events/event_state.h"

namespace sb {
namespace {

constexpr int kPassedStagesInWindow = 2;

Picture StatusOf(int stage, int current, const PlayerTimedEventData& record) {
  if (stage > current) return {};
  if (stage == current) return EventSprites::stageCurrentSprite;
  // StagesLost may be null, which counts as no stage lost.
  const bool lost = record.StagesLost && std::ranges::count(*record.StagesLost, stage) > 0;
  return lost ? EventSprites::stageFailedSprite : EventSprites::stageFinishedSprite;
}

}  // namespace

void StageTracker::DisplayStageTracker(const DisplayedEvent& eventData, bool matchWonAnim) {
  if (!matchWonAnim && IsArenaRunOver(eventData)) return DisplaySinglePrizeStage();

  const auto& stages = eventData.eventMainData->stageData;
  const int stageCount = Count(stages);
  const int slotCount = Count(stageSlots);
  // CurrentStage has already moved on when a victory is pending, hence the step back.
  const int current = eventData.eventPlayerData->CurrentStage - (matchWonAnim ? 1 : 0);
  // With 10 stages, 7 slots and current 4, the window starts at 2 and covers 2 to 8; both end
  // slots are left empty, so 3 to 7 are seen. From current 5 on it stays at 3, and the last stage
  // shows.
  const int first =
      std::clamp(current - kPassedStagesInWindow, 0, std::max(stageCount - slotCount, 0));

  for (int n = 0; n < slotCount; ++n) {
    const int stage = first + n;
    // An empty slot at either end says that there are more stages beyond it.
    const bool leadsOn = (n == 0 && first > 0) || (n == slotCount - 1 && stage < stageCount - 1);
    const auto [kind, status] = stageSlots[n];
    kind->SetLocalPosition(SlotPosition(n, stageCount));
    kind->SetActive(stage < stageCount && !leadsOn);
    if (!kind->IsActive()) continue;
    kind->SetPicture(EventSprites::GetStageSprite(stages[stage].stageType));
    status->SetPicture(StatusOf(stage, current, *eventData.eventPlayerData));
  }
}

void StageTracker::DisplaySinglePrizeStage() {
  for (const StageTrackerSlot& slot : stageSlots) slot.stageSprite->SetActive(false);
  const auto [kind, status] = stageSlots.front();
  kind->SetLocalPosition(SlotPosition(0, 1));
  kind->SetPicture(EventSprites::GetStageSprite(TimedEventStageType::SpecialPrize));
  kind->SetActive(true);
  status->SetPicture({});
}

Vec2 StageTracker::InitialPosition() {
  // Read only once, before the first move: later the slot no longer stands where the layout put
  // it.
  if (!initialPosition) initialPosition = stageSlots.front().stageSprite->LocalPosition();
  return *initialPosition;
}

Vec2 StageTracker::SlotPosition(int slot, int stageCount) {
  const int gaps = std::min(stageCount, Count(stageSlots)) - 1;
  // A single mark goes to the middle of the track, which also avoids a division by zero.
  if (gaps < 1) return InitialPosition() + Vec2(totalOffset / 2, 0);
  // Two marks are drawn in by 1 from each end: on a track of 4.8 they stand at 1 and 3.8.
  const float margin = stageCount == 2 ? 1 : 0;
  return InitialPosition() + Vec2(margin + slot * (totalOffset - 2 * margin) / gaps, 0);
}

}  // namespace sb
