/*
 * Computes the lift of the battlefield and the places of the opening row. A row that is too wide
 * is drawn together about x = 0 before its cards shrink.
 */
#include "board/board_geometry.h"

#include "battle/battle_manager.h"
#include "cards/faces/card_face.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_device.h"
#include "cards/support_methods.h"

namespace sb::geometry {

float BoardLift(const BattleManager& manager) {
  return manager.DeviceVariables().unitYOffsetAdjFactor * GameStaticData::aspectAdjustNorm;
}

namespace {

// Between two cards of the opening row, and between its outer cards and the side bars.
constexpr float kLeastRowGap = 0.2f;
constexpr float kRowMargin = 0.15f;

}  // namespace

RowPlace OpeningRowPlace(int cardIndex, int cardsInRow, float scale) {
  const Vec2 table = SupportMethods::GetCardInMulliganPos(cardIndex, cardsInRow);
  const float tableEdge = SupportMethods::GetCardInMulliganPos(0, cardsInRow).x;
  // One card has no neighbour to close up to, and the last line divides by tableEdge.
  if (cardsInRow < 2 || tableEdge <= 0) return {table, scale};

  const float room = kSideBarsFrom - kRowMargin;
  float width = kCardSize.x * scale;
  float edge = tableEdge;
  if (edge + width / 2 > room) {
    edge = room - width / 2;
    const float least = static_cast<float>(cardsInRow - 1) * (width + kLeastRowGap) / 2;
    // Five cards of width 2 need an edge of at least 4 * 2.2 / 2 = 4.4.
    if (edge < least) {
      // With a room of 6.95, five cards get (13.9 - 0.8) / 5 = 2.62 each.
      width = (2 * room - static_cast<float>(cardsInRow - 1) * kLeastRowGap) /
              static_cast<float>(cardsInRow);
      scale = width / kCardSize.x;
      edge = room - width / 2;
    }
  }
  return {{table.x * edge / tableEdge, table.y}, scale};
}

}  // namespace sb::geometry
