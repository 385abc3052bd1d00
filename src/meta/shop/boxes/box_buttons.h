// The buttons around the box: a row to choose among the player's boxes, and one for a new box.
#pragma once

#include <memory>
#include <vector>

#include "engine/asset_id.h"
#include "menu/widgets/click_navigation.h"
#include "menu/widgets/click_switchable.h"

namespace sb {

class CentredRow;
struct PackBoxData;

class BoxSelector : public ClickButtonSwitchableInt {
 public:
  Sprite* boxImage = nullptr;
  Sprite* iconImage = nullptr;
  Text* packsUnopenedText = nullptr;
  Node* premiumMark = nullptr;

  void UpdateBox(Picture icon, Color color, int packsUnopened);
};

class BoxSelectorManager : public Component {
 public:
  std::vector<BoxSelector*> boxSelectorSlots;
  CentredRow* row = nullptr;

  void UpdateBoxSelectors(const std::vector<std::shared_ptr<PackBoxData>>& boxes, int selected);
};

class NewBoxScript : public ClickButtonNavigation {
 public:
  Sprite* blinkLight = nullptr;

  void StartBlink(bool on);
};

}  // namespace sb
