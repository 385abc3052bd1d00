/*
 * Starts, collects and rereads mines through the back end. The mine and the gems change only when
 * an answer arrives, so a failed call leaves them alone and reports a code. currentMine is set
 * when a dig starts, and cleared by collecting or by a reread that finds the mine no longer
 * active.
 */
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "meta/mines/online_mine_data.h"
#include "player/account/backend_calls.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "protocol/records/progress_calls.h"

namespace sb {

void PlayerDataManager::SortMines() {
  // Mines with equal times keep their former order.
  std::ranges::stable_sort(availableMines, {},
                           [](const auto& mine) { return mine->mineData.time; });
}

bool PlayerDataManager::AnyMineReadyToCollect() const {
  return std::ranges::any_of(availableMines, [](const auto& mine) {
    // The active test comes first, so an idle mine is not ready whatever its counter says. Exactly
    // zero time left counts as ready.
    return mine->mineData.active && mine->UpdateCounter() <= TimeSpan::zero();
  });
}

void PlayerDataManager::StartDigMine(std::shared_ptr<OnlineMineData> mine, CodeCompletion done) {
  const auto dig = [=, this](DigStart start) {
    currentMine = mine;
    // The start is the back end's, in Unix milliseconds, so the device's clock does not decide
    // when the dig began.
    mine->startTime = DateTime::FromUnixMs(start.Data);
    mine->mineData.active = true;
    mine->UpdateCounter();
    gameAnalytics->SendStartMine(mine->mineData.reward);
    if (GameStaticData::notificationsOn) {
      // The time is in minutes, and the extra one puts the notice after the end of the dig: 30
      // gives 31 * 60 = 1860 seconds.
      const int seconds = (mine->mineData.time + 1) * 60;
      Device::Current().notifications.Schedule(
          CreateNotification(seconds, NotificationRepeat::None));
    }
    done(BackendErrorCode::Success);
  };
  CallForResult<DigStart>(this, FunctionCall("digMine", mine->mineData), dig, FailsWithCode(done));
}

void PlayerDataManager::CollectMineReward(CodeCompletion done) {
  if (!currentMine) return done(BackendErrorCode::Unknown);
  // Holds the mine itself, so the one that was sent is marked as collected whatever currentMine
  // points to by then.
  const auto collect = [this, done, mine = currentMine](MineYield yield) {
    mine->mineData.active = false;
    playerGems = MovedBalance(playerGems, yield.Data);
    currentMine.reset();
    gameAnalytics->SendCollectMine(yield.Data);
    done(BackendErrorCode::Success);
  };
  CallForResult<MineYield>(this, FunctionCall("collectMineReward", currentMine->mineData), collect,
                           FailsWithCode(done));
}

void PlayerDataManager::RefreshMine(std::shared_ptr<OnlineMineData> mine, CodeCompletion done) {
  const auto reread = [=, this](const PlayerInventory& inventory) {
    const auto item =
        std::ranges::find(inventory.items, mine->mineData.id, &InventoryItem::ItemInstanceId);
    if (item == inventory.items.end()) return done(BackendErrorCode::Unknown);
    StoredValues(item->CustomData).Read("StartTime", mine->startTime);
    mine->UpdateCounter();
    // The gems were paid, and the answer that said so was lost.
    if (mine == currentMine && !OnlineMineData({}, &*item).mineData.active) {
      mine->mineData.active = false;
      currentMine.reset();
      // The whole balance is taken over, since the amount to add was in the lost answer.
      playerGems = inventory.currencies.at(kGemsCurrency);
    }
    done(BackendErrorCode::Success);
  };
  SendRequest(this, request::GetInventory{}, reread, FailsWithCode(done));
}

}  // namespace sb
