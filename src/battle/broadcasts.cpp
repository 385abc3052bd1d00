// Tells every card what has happened. Each walk goes over a list of its own, so a card's rules may
// change the board meanwhile.
#include "battle/battle_manager.h"
#include "board/card/card_script.h"

namespace sb {
namespace {

// Skips the two excepted cards; a null there excepts nobody. The hands are listed only after the
// whole board has been told, so they include what the board's reactions changed, and a card that
// moved from board to hand meanwhile can be told twice.
void TellBoardThenHands(const BattleManager& manager, const CardScript* except,
                        const CardScript* except2, const auto& tell) {
  const auto tellEach = [&](const CardList& cards) {
    for (CardScript* card : cards) {
      if (card != except && card != except2) tell(*card);
    }
  };
  tellEach(manager.GetAllCardsInPlay());
  tellEach(manager.GetAllCardsInHand());
}

}  // namespace

// Once erased, the unit is missing from GetUnitsInPlayList and so from later board walks. A card
// that is not listed changes nothing.
void BattleManager::SetCardWaitingToDie(CardScript* card) { std::erase(unitsInPlay, card); }

void BattleManager::BroadcastDeadUnit(CardScript* unitDead) {
  TellBoardThenHands(*this, unitDead, nullptr,
                     [&](CardScript& card) { card.ResolveDeadCard(unitDead); });
}

void BattleManager::BroadcastDrawCard(CardScript* drawedCard, bool isPlayer) {
  // Only the board hears of a draw; cards in hand are not told.
  for (CardScript* card : GetAllCardsInPlay()) card->ResolveDrawCard(drawedCard, isPlayer);
}

void BattleManager::BroadcastUnitDisenchanted(CardScript* unitDisenchanted) {
  TellBoardThenHands(*this, unitDisenchanted, nullptr,
                     [&](CardScript& card) { card.ReactToUnitDisenchanted(unitDisenchanted); });
}

void BattleManager::BroadcastRemoveFromGame(CardScript* unitRemoved, CardScript* unitRemoved2) {
  // Each remaining card hears of both removals before the next card is told, and neither removed
  // card hears of the other.
  TellBoardThenHands(*this, unitRemoved, unitRemoved2, [&](CardScript& card) {
    card.RemoveFromGameCard(unitRemoved);
    if (unitRemoved2) card.RemoveFromGameCard(unitRemoved2);
  });
}

void BattleManager::BroadcastWhileInPlay(bool unitJustSummoned, CardScript* unitExcluded,
                                         CardScript* unitExcluded2) {
  TellBoardThenHands(*this, unitExcluded, unitExcluded2,
                     [&](CardScript& card) { card.UpdateWhileInPlay(unitJustSummoned); });
}

}  // namespace sb
