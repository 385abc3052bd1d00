// The opening offer: dealt, marked, exchanged and taken into the hand.
#include <algorithm>

#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/deck_manager.h"
#include "board/player_hand.h"
#include "cards/settings/vars_global.h"

namespace sb {
namespace {

// Divides the draw time, so a replacement flies for 1 / 1.3, about 77%, of the usual time.
constexpr float kReplacementSpeed = 1.3f;

}  // namespace

// The stop flag is tested before each card, so raising it ends the deal between two cards and
// leaves those already dealt in the offer.
Routine PlayerHand::AddCardsToMulligan(int numCards) {
  currentMulligan.clear();
  for (int i = 0; i < numCards && !stopMulliganFlag; ++i) {
    CardScript* card = manager->GetMulliganCard(isPlayer);
    if (!card) continue;
    currentMulligan.push_back(card);
    SetupCardInMulligan(card);
    if (!isPlayer) card->SetSortingOrder(i);

    // The hand takes the offer in reverse, which leaves the opponent's cards where they lie.
    const int slot = isPlayer ? i : numCards - 1 - i;
    // Not awaited: the next card sets off after a third of the flight, so flights overlap. The
    // handle is kept for FinishMulligan, which must wait for the last one.
    lastCardDealt = Start(DealToOffer(card, slot, numCards, DrawTime()));
    co_await Seconds(DrawTime() / 3);
    card->SetStateAsMulligan(false);
  }
}

void PlayerHand::SetupCardInMulligan(CardScript* card) {
  card->SetSortingLayer(SortingLayer::Hand);
  card->SetSortingOrder(NumCardsInHand());
  card->node->SetParent(node);
  // The player's cards are lifted above the shade here; ReturnToDeck and CompleteMulliganPhase
  // each put them back on the default layer.
  if (isPlayer) card->ChangeLayer(kAboveShadeLayer);
}

Routine PlayerHand::DealToOffer(CardScript* card, int slot, int offerSize, float seconds) {
  const VarsGlobal& vars = manager->globalVars;
  const geometry::RowPlace place =
      isPlayer ? geometry::OpeningRowPlace(slot, offerSize, vars.cardMulliganScale)
               : geometry::RowPlace{FanPosition(slot, offerSize), vars.inHandCardScale};
  co_await card->DrawCard(place.at, place.scale, seconds);
}

std::vector<bool> PlayerHand::GetMulliganCardsToDiscard() const {
  std::vector<bool> marks;
  for (const CardScript* card : currentMulligan)
    marks.push_back(card->cardState == CardStateOptions::inMulliganDiscarded);
  return marks;
}

void PlayerHand::SetMulliganCardsToDiscard(const std::vector<bool>& cardsToDiscard) {
  if (cardsToDiscard.size() != currentMulligan.size()) {
    Log::Error("A choice among {} cards does not fit an offer of {}", cardsToDiscard.size(),
               currentMulligan.size());
  }
  // On a mismatch only the places that both lists share are read. A false entry does not clear a
  // mark that the card already has.
  for (int i = 0; i < std::min(Count(cardsToDiscard), Count(currentMulligan)); ++i) {
    if (cardsToDiscard[i]) currentMulligan[i]->SetStateAsMulligan(true);
  }
}

Routine PlayerHand::FinishMulligan() {
  // Read before the wait, so a mark changed while the last card is still flying does not count.
  const std::vector<bool> cardsToDiscard = GetMulliganCardsToDiscard();
  // A card that is still flying to the offer would pull against its next move.
  co_await lastCardDealt;
  if (std::ranges::count(cardsToDiscard, true) == 0) co_return;

  const int offerSize = Count(cardsToDiscard);
  // All marked cards go back before the first replacement is drawn, so the deck holds at least as
  // many cards as will be taken from it. Each replacement then fills the index and slot of the
  // card it replaces.
  for (int i = 0; i < offerSize; ++i) {
    if (cardsToDiscard[i]) co_await ReturnToDeck(currentMulligan[i]);
  }
  for (int i = 0; i < offerSize; ++i) {
    if (!cardsToDiscard[i]) continue;
    // Never null: at worst it is one of the cards just returned.
    CardScript* card = currentMulligan[i] = manager->GetMulliganCard(isPlayer);
    SetupCardInMulligan(card);
    co_await DealToOffer(card, i, offerSize, DrawTime() / kReplacementSpeed);
    card->SetStateAsMulligan(false);
  }
  // The returned cards were appended to the end of the deck, and this mixes them in. When nothing
  // was marked, the routine has ended above and the deck keeps its order.
  manager->ShuffleDeck(isPlayer);
}

Routine PlayerHand::ReturnToDeck(CardScript* card) {
  const VarsGlobal& vars = manager->globalVars;
  Node* pile = manager->GetDeckManager(isPlayer)->node;
  card->ChangeLayer(kDefaultLayer);
  card->node->SetParent(pile);
  // The card belongs to the deck before its animation starts; it is switched off only once it has
  // landed.
  manager->GetDeck(isPlayer).push_back(card);
  co_await card->ReturnToDeckAnim(pile->WorldPosition(), vars.deckCardScale,
                                  vars.timeToDrawEnemyCard);
  card->SetActive(false);
}

Routine PlayerHand::CompleteMulliganPhase() {
  // Taking from the back turns an offer A B C D into a hand D C B A. The opponent's D was dealt to
  // slot 0 of 4, which is also its index in a hand that was empty.
  for (; !currentMulligan.empty(); currentMulligan.pop_back()) {
    CardScript* card = currentMulligan.back();
    card->ChangeLayer(kDefaultLayer);
    currentHand.push_back(card);
    card->SetStateInHand();
  }
  co_await StartLayout();
}

}  // namespace sb
