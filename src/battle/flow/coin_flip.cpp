/*
 * Tosses the coin up from below its resting place, spins it to the face of the side that moves
 * first, then fades it out.
 */
#include "battle/flow/coin_flip.h"

#include "engine/scene/node.h"

namespace sb {

Routine CoinFlip::Flip(bool playerGoesFirst, float seconds) {
  const float flight = seconds * 0.55f;
  constexpr float kTossHeight = 2.5f;
  // An even count ends on firstFace, an odd one on secondFace.
  const float halfTurns = playerGoesFirst ? 6 : 7;

  SetActive(true);
  node->SetScale(0.4f);
  node->ScaleTo(1, flight).Ease(Ease::OutBack);
  const Vec2 rest = node->LocalPosition();
  node->SetLocalPosition(rest - Vec2(0, kTossHeight));
  node->MoveLocalTo(rest, flight).Ease(Ease::OutCubic);
  co_await Tween::Number(this, 0, halfTurns, flight, [this](float turned) {
    const int facesShown = RoundToInt(turned);
    firstFace->SetActive(facesShown % 2 == 0);
    secondFace->SetActive(facesShown % 2 == 1);
    // Stays within 90 degrees either way: 2.7 half turns show face 3 at -54.
    disc->SetTurn((turned - facesShown) * 180);
  });

  co_await node->FadeTo(0, seconds * 0.15f).Delay(seconds * 0.3f);
  SetActive(false);
}

}  // namespace sb
