/*
 * Plays the fatigue card from deck to view and away, 1.7 seconds with the default times.
 */
#include "board/displays/fatigue_card.h"

#include "engine/draw/text.h"

namespace sb {

Routine FatigueCard::DrawFatigue(Vec2 deckPos, Vec2 cardDrawnPos, int damageValue) {
  damageText->SetText(std::to_string(damageValue));
  SetVisibility(false);
  node->SetWorldPosition(deckPos);
  node->SetScale(0.01f);
  co_await node->ScaleTo(0.65f, creationTime);

  // Growth and flight run alongside the two half turns, which together last just as long.
  node->ScaleTo(1, timeToDraw).Ease(Ease::OutQuart);
  node->MoveTo(cardDrawnPos, timeToDraw).Ease(Ease::OutQuart);
  co_await node->TurnTo(90, timeToDraw / 2).Ease(Ease::Linear);
  // Swapped at 90 degrees, when the card is edge-on and the change cannot be seen.
  SetVisibility(true);
  co_await node->TurnTo(0, timeToDraw / 2).Ease(Ease::Linear);

  co_await Seconds(timeToShow);
  co_await node->ScaleTo(0, creationTime);
}

void FatigueCard::SetVisibility(bool frontSide) {
  fatigueImage->SetActive(frontSide);
  cardBack->SetActive(!frontSide);
}

}  // namespace sb
