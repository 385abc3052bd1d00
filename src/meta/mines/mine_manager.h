// The player's mines, in the main menu's quest popup: choosing one, digging it, and collecting.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class GameMenuManager;
class MineSlot;
class Text;
class ToggleGroup;
struct OnlineMineData;

class MineManager : public Component {
 public:
  GameMenuManager* manager = nullptr;
  std::vector<MineSlot*> mineSlots;
  ToggleGroup* toggleGroup = nullptr;
  Node* minerImage = nullptr;
  // These four share a place, and one is shown at a time.
  Text* mineInstructions = nullptr;
  Text* mineTimer = nullptr;
  Node* digButton = nullptr;
  Node* collectButton = nullptr;

  void DisplayMines(const std::vector<std::shared_ptr<OnlineMineData>>& availableMines,
                    const std::shared_ptr<OnlineMineData>& runningMine);

  void OnMineSlotSelected(bool selected);
  void DigMine();
  void CollectMineReward();
  Handlers GetHandlers() override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void StartCountdown(float period);
  void UpdateCurrentMineTime();
  void RefreshMineSlots();
  void ShowNextStep();
  std::shared_ptr<OnlineMineData> SelectedMine() const;
  void Resynchronise();

  std::vector<std::shared_ptr<OnlineMineData>> mines;
  std::shared_ptr<OnlineMineData> currentMine;  // The one being dug, or null.
};

// 6.6 x 6.1, under its heading.
MineManager* BuildMinePanel(Node* parent, Vec2 at, GameMenuManager* menu);

}  // namespace sb
