/*
 * Moves one card through its life in the reveal: it flies in face down, is turned over by a press,
 * and flies off again. clickableFlag guards the turn: it is set when the flight in ends and
 * cleared by the first press or a recall. The finished turn reports to the dealer, which counts
 * it.
 */
#include "collection/reveal/new_card_bought.h"

#include "cards/model/raw_card_script.h"
#include "cards/settings/vars_global.h"
#include "collection/reveal/new_cards_manager.h"
#include "engine/draw/sprite.h"
#include "meta/shop/scene/shop_manager.h"

namespace sb {

void NewCardBought::InitialSetup(NewCardsManager* dealer, Vec2 startPos, Vec2 targetPos,
                                 float timeToMove) {
  manager = dealer;
  clickableFlag = false;
  SetVisibility(true);
  cardTouchedLight->SetActive(false);
  node->SetScale(0.001f);
  node->SetWorldPosition(startPos);
  // Presses count as a turn only after the landing, so a card in flight cannot be revealed.
  FlyTo(targetPos, manager->globalVars->hiddenCardSize, timeToMove).OnComplete(this, [this] {
    clickableFlag = true;
  });
}

void NewCardBought::RecallCard(Vec2 targetPos, float timeToMove) {
  clickableFlag = false;
  FlyTo(targetPos, 0, timeToMove).OnComplete(this, [this] {
    SetActive(false);
    // The scale is 0 by now, so it is put back for the next use of the node.
    node->SetScale(1);
  });
}

Tween NewCardBought::FlyTo(Vec2 position, float scale, float seconds) {
  // A turn in progress is dropped with its tweens, which would otherwise pull against the flight.
  // A turn stopped here does not reach RevealedOneCard.
  StopAllRoutines();
  node->KillTweens();
  node->SetTurn(0);
  node->MoveTo(position, seconds).Ease(Ease::OutCirc);
  // Both tweens last equally long, so the end of this one stands for the end of the flight.
  return node->ScaleTo(scale, seconds).Ease(Ease::OutCirc);
}

void NewCardBought::SetVisibility(bool showBack) {
  for (Sprite* part : {cardBack, cardBackIcon, cardBackLight}) part->SetActive(showBack);
  showBack ? HideCardFront() : ShowCardFront();
  cardLight->SetActive(!showBack);
  cardLight->SetTint(rarityIcon->Tint());
  newText->SetActive(!showBack && rawCardData->isNew && newCardLabelVisible);
}

void NewCardBought::SetCardBack(Picture back, Picture icon) {
  cardBack->SetPicture(back);
  cardBackIcon->SetPicture(icon);
}

void NewCardBought::AlreadyMovedOn() {
  // The flag is cleared as it is read, so a second call does not start the settling again.
  if (!std::exchange(displayingBigFlag, false)) return;
  const VarsGlobal& vars = *manager->globalVars;
  node->ScaleTo(1, vars.timeToGrowHiddenCard)
      .Ease(Ease::OutElastic)
      .Delay(vars.timeToGrowHiddenCardDelay);
}

void NewCardBought::OnPointerPress() {
  // Clearing the flag here keeps a second press from starting a second turn.
  if (!std::exchange(clickableFlag, false)) return cardTouchedLight->SetActive(true);
  Start(TurnOver());
}

void NewCardBought::OnPointerRelease() { cardTouchedLight->SetActive(false); }

Routine NewCardBought::TurnOver() {
  const VarsGlobal& vars = *manager->globalVars;
  const float halfTurn = vars.timeToRotateHiddenCard;
  manager->PlayRarityAnim(node->WorldPosition(), cardRarity());
  manager->manager->PlaySound(ShopSounds::BoosterCardReveal);
  node->ScaleTo((vars.hiddenCardSize + vars.unhiddenCardSize) / 2, halfTurn);
  co_await node->TurnTo(90, halfTurn);

  // The sides are swapped at 90 degrees, when the card is edge on. It then turns back to 0 and not
  // on to 180, which would leave the front mirrored.
  SetVisibility(false);
  node->TurnTo(0, halfTurn);
  co_await node->ScaleTo(vars.unhiddenCardSize, halfTurn).Ease(Ease::OutCirc);

  displayingBigFlag = true;
  AlreadyMovedOn();
  manager->RevealedOneCard();
}

}  // namespace sb
