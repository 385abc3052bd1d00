// The row of gems that narrows the album to one cost.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace sb {

class CardAlbumManager;
class ClickButtonSwitchable;

class ManaPicker : public Component {
 public:
  static constexpr int ALL_MANA_INDEX = -1;
  // The first gem also stands for lower costs, and the last for higher ones.
  static constexpr int kGems = 7;

  CardAlbumManager* manager = nullptr;
  ClickButtonSwitchable* manaPickerAll = nullptr;
  std::array<ClickButtonSwitchable*, kGems> manaPickerItems{};
  int currentManaFilter = ALL_MANA_INDEX;

  void Init() { Select(ALL_MANA_INDEX); }
  // A second click on a cost clears it.
  void ClickedManaItem(int manaIndex);
  Handlers GetHandlers() override { return {SB_HANDLER(ClickedManaItem)}; }

 private:
  void Select(int filter);
};

}  // namespace sb
