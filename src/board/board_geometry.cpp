#include "board/board_geometry.h"

#include "battle/battle_manager.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_device.h"

namespace sb::geometry {

float BoardLift(const BattleManager& manager) {
  return manager.DeviceVariables().unitYOffsetAdjFactor * GameStaticData::aspectAdjustNorm;
}

}  // namespace sb::geometry
