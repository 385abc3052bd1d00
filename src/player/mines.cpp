/*
 * Polls the active mines for a finished one, refreshing counters only until the first hit.
 */
#include "meta/mines/online_mine_data.h"
#include "player/player_data_manager.h"

namespace sb {

bool PlayerDataManager::AnyMineReadyToCollect() const {
  return std::ranges::any_of(availableMines, [](const auto& mine) {
    if (!mine->mineData.active) return false;
    mine->UpdateCounter();
    return mine->isFinished;
  });
}

}  // namespace sb
