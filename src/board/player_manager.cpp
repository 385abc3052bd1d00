/*
 * Keeps the mana of one side and passes its name and warlord on to the display. Mana is a pair,
 * the slots and how many of them are filled, and each change to it is redrawn through ShowMana, so
 * manaManager must be set first. SetupFullHero has to run before ActivateHero, which uses the card
 * stored there.
 */
#include "board/player_manager.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/mana_manager.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/scenario_variables.h"
#include "cards/settings/vars_global.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void PlayerManager::SetupFullHero(CardScript* card) {
  heroCard = card;
  if (fullHero && card->isPlayer) {
    fullHero->SetPicture(card->rawCardData->cardSprite);
    fullHero->SetActive(true);
  }
  const VarsGlobal& vars = manager->globalVars;
  const Vec2 place = card->isPlayer ? vars.playerHeroPos : vars.enemyHeroPos;
  card->SetAsHero(place + Vec2(0, geometry::BoardLift(*manager)),
                  vars.heroInPlayScale * manager->GetUnitSizeRatio(card->isPlayer));
  card->node->SetParent(node);
}

void PlayerManager::SetName(const std::string& playerName, bool alsoPreBattle) {
  nameInBattle->SetPlainText(playerName);
  if (alsoPreBattle && namePreBattle) namePreBattle->SetPlainText(playerName);
}

void PlayerManager::ActivateHero(bool isPlayerTurn) { heroCard->ActivateMinion(isPlayerTurn); }

void PlayerManager::ResetMana(int initialMana) {
  totalMana = unusedMana = initialMana;
  ShowMana();
}

void PlayerManager::AddNewMana(bool filledMana, bool untilEndOfTurn) {
  // At the cap no slot is added and none is counted as temporary, so the end of the turn takes
  // back only what was given. The fill below still applies: with a cap of 10, 7 of 10 becomes 8 of
  // 10.
  if (totalMana < manager->scenarioVariables().maxMana) {
    ++totalMana;
    if (untilEndOfTurn) ++untilEndOfTurnMana;
  }
  if (filledMana && unusedMana < totalMana) ++unusedMana;
  ShowMana();
}

bool PlayerManager::UseMana(int manaUsed) {
  const bool enough = manaUsed <= unusedMana;
  unusedMana = enough ? unusedMana - manaUsed : 0;
  ShowMana();
  return enough;
}

void PlayerManager::RefillMana() {
  unusedMana = totalMana;
  ShowMana();
}

void PlayerManager::RefillOneMana() {
  unusedMana = std::min(unusedMana + 1, totalMana);
  ShowMana();
}

void PlayerManager::DestroyManaSlot() { RemoveManaSlots(1); }

void PlayerManager::OnTurnEnd(bool playerTurn) {
  // Reading the count also clears it, so temporary slots are taken away once.
  if (playerTurn == isPlayer) RemoveManaSlots(std::exchange(untilEndOfTurnMana, 0));
}

void PlayerManager::RemoveManaSlots(int slots) {
  totalMana = std::max(totalMana - slots, 0);
  // Empty slots go first: removing 2 turns 3 of 6 into 3 of 4, but 5 of 6 into 4 of 4.
  unusedMana = std::min(unusedMana, totalMana);
  ShowMana();
}

void PlayerManager::ShowMana() { manaManager->ShowMana(totalMana, unusedMana); }

}  // namespace sb
