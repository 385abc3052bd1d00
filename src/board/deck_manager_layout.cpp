/*
 * Builds one side's deck pile with a touch area, a well and a hidden size label, which DeckManager
 * fills and shows later.
 */
#include "battle/battle_manager.h"
#include "board/deck_manager.h"
#include "cards/settings/vars_global.h"
#include "menu/kit/kit.h"

namespace sb {

DeckManager* BuildDeckPile(Node* parent, BattleManager* manager, bool isPlayer) {
  BuildScope scope;
  const VarsGlobal& vars = manager->globalVars;
  // Both sides use the enemy collider's size, so the two piles differ in position but not in size.
  const Vec2 size = vars.enemyColliderTotalSize * vars.deckCardScale;

  Node* pile = kit::AddGroup(parent, isPlayer ? "PlayerDeck" : "EnemyDeck",
                             isPlayer ? vars.playerDeckPos : vars.enemyDeckPos);
  pile->Add<Collider>(size);
  kit::AddPanel(pile, "Well", {.size = size, .kind = PanelKind::Inset})->SetAlpha(0.7f);

  auto* deck = pile->Add<DeckManager>();
  deck->manager = manager;
  deck->isPlayer = isPlayer;
  deck->deckSizeLabel = kit::AddPanel(
      pile, "DeckSize", {.at = {2.4f, 0}, .size = {3.1f, 0.7f}, .kind = PanelKind::Plate});
  // Lifts the label to the interface layer, while the rest of the pile keeps its own.
  deck->deckSizeLabel->SetSortingLayer(SortingLayer::Interface);
  deck->deckSizeLabel->SetActive(false);
  deck->deckSizeText =
      kit::AddLabel(deck->deckSizeLabel, "Text", {.size = {2.8f, 0}, .role = Role::Label});
  return deck;
}

}  // namespace sb
