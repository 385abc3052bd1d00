// The tabs of the collection view, which turn the album to an army. All seven fit at once.
#pragma once

#include <vector>

#include "menu/widgets/click_button.h"
#include "protocol/records/card_army.h"

namespace sb {

class CardAlbumManager;
class CardsMenuManager;

class ArmyListItem : public ClickButton {
 public:
  Sprite* armyIcon = nullptr;
  Sprite* iconBg = nullptr;
  Text* armyName = nullptr;

  void ShowArmy(CardArmy army);
};

class ArmyListManager : public Component {
 public:
  CardsMenuManager* manager = nullptr;
  CardAlbumManager* albumManager = nullptr;
  std::vector<ArmyListItem*> armySlots;
  std::vector<CardArmy> fullArmyList;

  void DisplayArmyList(std::vector<CardArmy> armies);
  void ClickArmy(int slot);
  Handlers GetHandlers() override { return {SB_HANDLER(ClickArmy)}; }
};

}  // namespace sb
