/*
 * Builds the board of one side and gives it mirrored slots to the left and right in that side's
 * row.
 */
#include "board/board_geometry.h"
#include "board/minion_manager.h"
#include "engine/scene/node.h"

namespace sb {

MinionManager* BuildMinionBoard(Node* parent, BattleManager* manager, bool isPlayer) {
  BuildScope scope;
  auto* board = parent->AddChild(isPlayer ? "PlayerBoard" : "EnemyBoard")->Add<MinionManager>();
  board->manager = manager;
  board->buildingsOffset = geometry::kBuildingsOffset;

  const float y = isPlayer ? geometry::kPlayerRowY : geometry::kEnemyRowY;
  // `kSlotX` has to run outwards, because a slot's index is its distance from the warlord.
  for (const float x : geometry::kSlotX) {
    board->leftSlotPos.emplace_back(-x, y);
    board->rightSlotPos.emplace_back(x, y);
  }
  return board;
}

}  // namespace sb
