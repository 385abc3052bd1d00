/*
 * Drives the mine panel from two pieces of state: the mines that the player owns and the one being
 * dug. Selecting, digging and collecting all end in ShowNextStep, which derives from that state
 * what the shared place shows. Digging and collecting change the state when the back end has
 * agreed, with the blocking overlay up in the meantime. A named timer refreshes the time left and
 * stops itself once the mine is finished.
 */
#include "meta/mines/mine_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/toggle.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/mines/mine_slot.h"
#include "meta/mines/online_mine_data.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr std::string_view kCountdown = "UpdateCurrentMineTime";

std::string TimeRemainingText(TimeSpan remaining) {
  // Rounds down to whole seconds. Hours are not wrapped into days: 90,061 seconds reads 25:01:01.
  const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(remaining).count();
  return fmt::format("{} : {:02}:{:02}:{:02}", Translate("MainMenu/Quests/TimeRemaining"),
                     seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void MineManager::DisplayMines(const std::vector<std::shared_ptr<OnlineMineData>>& availableMines,
                               const std::shared_ptr<OnlineMineData>& runningMine) {
  mines = availableMines;
  currentMine = runningMine;
  RefreshMineSlots();
}

void MineManager::OnEnabled() { StartCountdown(1); }

void MineManager::OnDisabled() { Stop(kCountdown); }

void MineManager::StartCountdown(float period) {
  // Stopping first keeps a single countdown, whatever its earlier period. An inactive panel starts
  // none, and gets one when it is enabled.
  Stop(kCountdown);
  if (IsActiveInTree()) Every(kCountdown, 0, period, [this] { UpdateCurrentMineTime(); });
}

void MineManager::UpdateCurrentMineTime() {
  if (!currentMine) return;
  ShowNextStep();
  // ShowNextStep has just brought isFinished up to date, so this tests the present state.
  if (currentMine->isFinished) Stop(kCountdown);
}

void MineManager::RefreshMineSlots() {
  minerImage->SetActive(!mines.empty());
  mineInstructions->SetTerm(mines.empty() ? "MainMenu/Quests/MineIntroText"
                                          : "MainMenu/Quests/MineInstructions");
  for (int i = 0; i < Count(mineSlots); ++i) {
    mineSlots[i]->DisplayMine(HasIndex(mines, i) ? mines[i] : nullptr, currentMine.get());
  }
  // A running mine rules out a selection, so the toggle that chose it is released before the next
  // step is worked out.
  if (currentMine) toggleGroup->SwitchAllOff();
  ShowNextStep();
}

void MineManager::ShowNextStep() {
  // Has to come first: UpdateCounter also sets isFinished, which decides below between the timer
  // and the collect button.
  if (currentMine) mineTimer->SetText(TimeRemainingText(currentMine->UpdateCounter()));
  mineInstructions->SetActive(!currentMine && !SelectedMine());
  digButton->SetActive(!currentMine && SelectedMine());
  mineTimer->SetActive(currentMine && !currentMine->isFinished);
  collectButton->SetActive(currentMine && currentMine->isFinished);
}

std::shared_ptr<OnlineMineData> MineManager::SelectedMine() const {
  // With no toggle on, no slot matches and the result is null, which ShowNextStep takes as nothing
  // chosen.
  const auto slot = std::ranges::find(mineSlots, toggleGroup->Selected(), &MineSlot::toggle);
  return slot == mineSlots.end() ? nullptr : (*slot)->mineData();
}

void MineManager::OnMineSlotSelected(bool selected) {
  if (selected) manager->PlaySound(MenuSounds::SelectItem);
  ShowNextStep();
}

void MineManager::DigMine() {
  manager->PlaySound(MenuSounds::NormalButton);
  manager->blockingOverlay()->StartSpinning(true, true, false);
  // Taken now and held by the callback, so the answer applies to the mine that was asked for even
  // if the slots change meanwhile.
  const std::shared_ptr<OnlineMineData> mine = SelectedMine();
  const auto onAnswer = [this, mine](BackendErrorCode code) {
    manager->blockingOverlay()->StopSpinning();
    if (code != BackendErrorCode::Success) return;
    manager->PlaySound(MenuSounds::StartMine);
    // This is the very object that the slot holds. The slots find the running mine by comparing
    // pointers, so a copy would not be marked.
    currentMine = mine;
    // Needed because the countdown ends itself when a mine finishes, so none may be running by
    // now.
    StartCountdown(0.5f);
    RefreshMineSlots();
  };
  manager->playerData->StartDigMine(mine, Guarded(this, onAnswer));
}

void MineManager::CollectMineReward() {
  manager->PlaySound(MenuSounds::NormalButton);
  manager->blockingOverlay()->StartSpinning(true, true, false);
  manager->playerData->CollectMineReward(Guarded(this, [this](BackendErrorCode code) {
    // The overlay stays up here, and comes down when the second request is answered.
    if (code != BackendErrorCode::Success) return Resynchronise();
    manager->PlaySound(MenuSounds::CollectMine);
    manager->blockingOverlay()->StopSpinning();
    manager->UpdateGemsCounter();
    currentMine.reset();
    RefreshMineSlots();
  }));
}

// The back end may hold another start time, or may have paid already.
void MineManager::Resynchronise() {
  const auto onAnswer = [this](BackendErrorCode code) {
    manager->blockingOverlay()->StopSpinning();
    if (code != BackendErrorCode::Success) return;
    manager->UpdateGemsCounter();
    currentMine = manager->playerData->currentMine;
    // The refreshed mine may have time left although the countdown had already stopped.
    StartCountdown(1);
    RefreshMineSlots();
  };
  manager->playerData->RefreshMine(currentMine, Guarded(this, onAnswer));
}

Handlers MineManager::GetHandlers() {
  return {SB_HANDLER(OnMineSlotSelected), SB_HANDLER(DigMine), SB_HANDLER(CollectMineReward)};
}

}  // namespace sb
