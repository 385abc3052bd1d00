// The box of tips that is shown while an opponent is sought. A tap brings another tip.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class PlayerDataManager;
class Text;

class TipPrebattle : public Component {
 public:
  Node* bg = nullptr;  // Opens by its width.
  Text* tipText = nullptr;
  float openBgWidth = 1.8f;  // The width scale of the open box.
  float timeToOpenBg = 0.3f;

  void SetupClosed();
  void DisplayTips(PlayerDataManager* source);
  void HideTips();

  void OnPointerPress() override;

 private:
  std::string GetNextTip() const;
  void DisplayTip(std::string tip);
  Routine RenewTip();
  Routine OpenTip();
  Routine CloseTip();

  PlayerDataManager* playerData = nullptr;
  std::string newTip;
  bool showingTip = false;
};

}  // namespace sb
