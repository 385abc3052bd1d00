/*
 * Shows and hides the number of cards left in a deck; a press only asks the inspector, and the
 * count comes from whoever calls DisplayDeckSize.
 */
#include "board/deck_manager.h"

#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "battle/tutorial/battle_tutorial.h"
#include "engine/engine.h"

namespace sb {

void DeckManager::DisplayDeckSize(int cardsLeft) {
  // While the tutorial forbids it, neither text nor label changes.
  if (!manager->tutorial->CanDisplayDeckSize()) return;
  deckSizeText->SetText(fmt::format("{}: {}", Translate("Battle/HUD/CardsLeft"), cardsLeft));
  deckSizeLabel->SetActive(true);
}

void DeckManager::StopDisplayDeckSize() { deckSizeLabel->SetActive(false); }

void DeckManager::OnPointerPress() { manager->inspector->ShowDeckSize(isPlayer); }

}  // namespace sb
