/*
 * Shows one owned mine or a lock, and keeps a share in the mine so that the panel can ask which
 * one a selected toggle stands for.
 */
#include "meta/mines/mine_slot.h"

#include "engine/draw/text.h"
#include "engine/ui/toggle.h"
#include "meta/mines/basic_mine_display.h"
#include "meta/mines/online_mine_data.h"

namespace sb {

void MineSlot::DisplayMine(std::shared_ptr<OnlineMineData> ownedMine,
                           const OnlineMineData* currentMine) {
  mine = std::move(ownedMine);
  lockImage->SetActive(!mine);
  unlockedGroup->SetActive(mine != nullptr);
  toggle->interactable = mine && !currentMine;
  // The running mine is recognised by identity, not by name. ShowText reads the mine and must not
  // be called for a locked slot.
  if (mine) ShowText(mine.get() == currentMine);
}

void MineSlot::ShowText(bool activeMine) {
  rewardText->SetText(std::to_string(mine->mineData.reward));
  timeText->SetText(DiggingTimeText(mine->mineData.time));
  activeImage->SetActive(activeMine);
}

}  // namespace sb
