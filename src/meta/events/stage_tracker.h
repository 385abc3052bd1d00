// The row of marks that shows how far a run has come. A long event is seen through a window that
// moves with the current stage.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class Sprite;
struct DisplayedEvent;

struct StageTrackerSlot {
  Sprite* stageSprite = nullptr;
  Sprite* stageStatusSprite = nullptr;  // A child of the stage's sprite.
};

class StageTracker : public Component {
 public:
  std::vector<StageTrackerSlot> stageSlots;  // Left to right.
  float totalOffset = 0;                     // From the first slot to the last.

  // While a victory is still to be shown, the track stands at the stage that was won.
  void DisplayStageTracker(const DisplayedEvent& eventData, bool matchWonAnim);
  void DisplaySinglePrizeStage();

 private:
  Vec2 InitialPosition();
  Vec2 SlotPosition(int slot, int stageCount);

  std::optional<Vec2> initialPosition;  // Where the layout put the first slot.
};

}  // namespace sb
