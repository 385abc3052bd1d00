/*
 * Turns clicks on the gems into the album's cost filter. The picker changes its own state and
 * lights first, then hands the resulting filter to the album.
 */
#include "collection/album/mana_picker.h"

#include "collection/album/card_album_manager.h"
#include "menu/widgets/click_switchable.h"

namespace sb {

void ManaPicker::ClickedManaItem(int manaIndex) {
  Select(manaIndex == currentManaFilter ? ALL_MANA_INDEX : manaIndex);
  manager->FilterByMana(currentManaFilter);
}

void ManaPicker::Select(int filter) {
  currentManaFilter = filter;
  const bool all = filter == ALL_MANA_INDEX;
  manaPickerAll->SetSwitchedState(all);
  // Gem i stands for cost i + 1, so filter 3 lights index 2.
  for (int i = 0; i < kGems; ++i) manaPickerItems[i]->SetSwitchedState(all || filter == i + 1);
}

}  // namespace sb
