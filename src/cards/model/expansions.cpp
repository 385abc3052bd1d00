/*
 * Compares expansion numbers in order: a profile whose active one is 2 may use 0, 1 and 2.
 */
#include "cards/model/expansions.h"

#include "player/player_data_manager.h"

namespace sb {

bool IsExpansionActive(CardExpansionType expansion) {
  const auto& playerData = PlayerDataManager::singletonManager;
  if (!playerData) return expansion == CardExpansionType::Default;
  return playerData->activeExpansion >= static_cast<int>(expansion);
}

}  // namespace sb
