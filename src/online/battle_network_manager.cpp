#include "online/battle_network_manager.h"

#include "battle/battle_manager.h"
#include "battle/online/online_battle.h"
#include "online/relay/network_custom_manager.h"

namespace sb {

void BattleNetworkManager::Setup(BattleManager* battle) { manager = battle; }

void BattleNetworkManager::LeaveBattle() {
  battleConnectionStatus = BattleConnectionStatus::leavingBattle;
  NetworkCustomManager* networkManager = NetworkCustomManager::singletonManager;
  if (networkManager && manager->IsNetworkedGame()) networkManager->LeaveRoom();
  manager->online->FinishedLeavingBattle();
}

}  // namespace sb
