/*
 * Builds the nodes of one hand, its PlayerHand component and the plate for the hand size, which
 * starts switched off.
 */
#include "board/board_geometry.h"
#include "board/player_hand.h"
#include "cards/settings/game_static_data.h"
#include "menu/kit/kit.h"

namespace sb {

PlayerHand* BuildPlayerHand(Node* parent, BattleManager* manager, bool isPlayer) {
  BuildScope scope;
  const Vec2 outwards{0, isPlayer ? -1 : 1};
  const Vec2 place = (isPlayer ? geometry::kPlayerHand : geometry::kEnemyHand) +
                     outwards * (geometry::kHandShift * GameStaticData::aspectAdjustNorm);

  auto* hand =
      kit::AddGroup(parent, isPlayer ? "PlayerHand" : "EnemyHand", place)->Add<PlayerHand>();
  hand->node->SetSortingLayer(SortingLayer::Hand);
  hand->manager = manager;
  hand->isPlayer = isPlayer;

  // A negative multiple of `outwards` points to the middle of the board: y is +1.55 for the
  // player's plate and -1.55 for the opponent's.
  Node* label = hand->handSizeLabel =
      kit::AddPanel(hand->node, "HandSize",
                    {.at = outwards * -1.55f, .size = {3.8f, 0.7f}, .kind = PanelKind::Plate});
  label->SetSortingLayer(SortingLayer::Interface);
  label->SetActive(false);
  hand->cardsInHandText = kit::AddLabel(label, "Text", {.size = {3.5f, 0}, .role = Role::Label});
  return hand;
}

}  // namespace sb
