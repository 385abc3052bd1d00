// A card's journeys into the hand, back to the deck and to the graveyard.
#include "base/log.h"
#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/art/card_sprites.h"
#include "cards/settings/vars_global.h"

namespace sb {

using enum CardStateOptions;

// Only a card in the deck can be drawn. The state changes before the flight is awaited, so a
// second call during the flight is refused with an error.
Routine CardScript::DrawCard(Vec2 pos, float newScale, float timeToDraw) {
  if (cardState != inDeck) {
    Log::Error("{} cannot be drawn while {}", node->name, cardState);
    co_return;
  }
  if (isPlayer) manager->PlaySound(BattleSounds::DrawCard);
  cardState = inHand;
  ShowArt(*rawCardData, manager->cardSprites);
  // The player's card changes its visible side halfway through a turn, while an opposing card
  // takes on the look of its new state at once.
  isPlayer ? TurnCardAround(timeToDraw, 0) : SetObjectVisibility(cardState);
  co_await FlyTo(pos, newScale, timeToDraw);
}

Routine CardScript::ReturnToDeckAnim(Vec2 pos, float newScale, float timeToMove) {
  if (cardState == inDeck) {
    Log::Error("{} is in the deck already", node->name);
    co_return;
  }
  // The state comes first, because the turn asks for it when the card is edge-on and must find the
  // deck there.
  cardState = inDeck;
  SetColliderNotInHand();
  isPlayer ? TurnCardAround(timeToMove, 0) : SetObjectVisibility(cardState);
  co_await FlyTo(pos, newScale, timeToMove);
}

// Scale and move run side by side for the same time, so waiting for the move alone covers both.
Routine CardScript::FlyTo(Vec2 pos, float newScale, float seconds) {
  node->ScaleTo(newScale, seconds).Ease(Ease::OutQuart);
  co_await node->MoveTo(pos, seconds).Ease(Ease::OutQuart);
}

// Each half of the turn takes a quarter of the time. With 0.8 seconds and no delay, the card is
// edge-on at 0.2, changes its look there unseen, and is flat again at 0.4, well before a flight of
// 0.8 ends.
void CardScript::TurnCardAround(float timeToDraw, float delay) {
  node->TurnTo(90, timeToDraw / 4)
      .Ease(Ease::Linear)
      .Delay(delay)
      .OnComplete(this, [this, timeToDraw] { FinishCardDrawRotation(timeToDraw); });
}

// The state is read now and not when the turn began, so a change during the first half is what
// gets shown. Turning back to 0 instead of on to 180 keeps the face from being mirrored.
void CardScript::FinishCardDrawRotation(float timeToDraw) {
  SetObjectVisibility(cardState);
  node->TurnTo(0, timeToDraw / 4).Ease(Ease::Linear);
}

// Until the flight is over the card stays in inHandJustCreated, which keeps it distinct from cards
// that have settled.
Routine CardScript::CreateCardInGame(float newScale, Vec2 newPosition, float newRotation,
                                     float timeToDraw) {
  ArriveFromOutsideDeck();
  node->RotateTo(newRotation, timeToDraw).Ease(Ease::OutQuart);
  co_await FlyTo(newPosition, newScale, timeToDraw);
  SettleInHand();
}

Routine CardScript::TransformUnitInPlayToCard() {
  ArriveFromOutsideDeck();
  node->ScaleTo(node->Scale() * 1.1f, 0.2f).Ease(Ease::OutQuart);
  TransformMinionFrame(false);
  SetForm(CardForm::Unit);  // Where the badges glide back from.
  DissolveMinionCard(0.3f, false);
  // The wait outlasts the 0.3 second dissolve, so the card settles only once it looks like a card
  // again.
  co_await Seconds(0.4f);
  SettleInHand();
}

// Nothing of a stay on the board remains, so a play that is given up leaves no trace that the
// other device would lack.
void CardScript::ArriveFromOutsideDeck() {
  cardState = inHandJustCreated;
  summonSickness = canAct = false;
  orderInPlay = 0;
  StopAnimsInPlay();
  DestroyAbilityFrames();
  SetSortingLayer(SortingLayer::Hand);
  SetSortingOrder(11);
  SetObjectVisibility(cardState);
}

void CardScript::SettleInHand() {
  // If something else has changed the state during the flight, that newer state stands.
  if (cardState == inHandJustCreated) cardState = inHand;
}

Routine CardScript::ShowCardInCenter(float stepTime) {
  // It may be taken from under the player's pointer, or from the queue of plays.
  if (cardState == inHandShowing) HideKeywordBoxes();
  if (isPlayer && (cardState == inHandPlaying || cardState == waitingToBePlayed))
    UndoDissolve(0.2f);
  // The test above needs the old state to know whether a dissolve has to be undone, so the new one
  // is set after it.
  cardState = inHandMoving;
  ActivateCard(false);
  SetSortingLayer(SortingLayer::GameFX);

  node->ScaleTo(Vars().cardInHandMovingScale, stepTime).Ease(Ease::OutQuart);
  // The goal is 4 units from where the card is now, up for the player and down for the opponent,
  // and is taken before the tweens begin.
  const Vec2 centre = node->WorldPosition() + Vec2(0, isPlayer ? 4 : -4);
  if (isPlayer) {
    node->RotateTo(0, stepTime / 2);
    node->MoveTo(centre, stepTime);
  } else {
    // The opposing card waits one step before turning. With a step of 0.6 it shows its new side at
    // 0.75 and lies flat at 0.9, and the routine ends at 1.8.
    TurnCardAround(stepTime, stepTime);
    node->RotateTo(0, stepTime / 2).Delay(stepTime / 2);
    node->MoveTo(centre, Vars().timeToScaleIntoMoving).Delay(stepTime);
  }
  co_await Seconds(stepTime * 3);
}

Routine CardScript::SendToCemetery() {
  StopAnimsInPlay();
  co_await DissolveWholeCard(Vars().timeToDissolveMinionCard, true);
  GoToCemetery();
}

Routine CardScript::DestroyCard() {
  const float swell = Vars().timeToDissolveMinionCard * 2;
  PlayEffect(manager->cardSprites.disenchantAnim);
  co_await node->ScaleTo(1.15f, swell);
  FadeFrame(0, 0.3f);
  FadeBody(0, 0.3f);
  StopAnimsInPlay();
  // The fades take 0.3 seconds, so the card is gone from sight for the last 0.15 before it changes
  // place.
  co_await Seconds(0.45f);
  GoToCemetery();
}

void CardScript::GoToCemetery() {
  cardState = inCemetery;
  canAct = canBePlayed = false;
  // A targeted spell's dissolve may still be waiting on its effect. Stopped here, it cannot begin
  // to fade a card that already lies in the cemetery.
  spellDissolve.Stop();
  // Values are reset before the manager receives the card, so what it files away no longer carries
  // changes from the board.
  if (cardType() == CardTypeOptions::minion || IsHero()) ResetToValuesInHand();
  manager->AddToCemetery(this);
  DestroyAbilityFrames();
}

// The cards share one position, so the index, used as sorting order, decides which lies on top.
// The state must already be inCemetery, since visibility follows it.
void CardScript::SetAsCemetery(int indexInCemetery) {
  node->SetWorldPosition(Vars().cardInCemeteryPos);
  SetSortingLayer(SortingLayer::Elements);
  SetSortingOrder(indexInCemetery);
  SetObjectVisibility(cardState);
  SetColliderNotInHand();
  node->ScaleTo(Vars().cardInCemeteryScale, Vars().growInCemeteryTime).Ease(Ease::OutCubic);
}

}  // namespace sb
