/*
 * Sets the experience fill and animates the two gain fills, holding every share between 0 and 1.
 */
#include "meta/ranks/level_bar.h"

#include "engine/draw/sprite.h"

namespace sb {

void LevelBar::SetBarPercentage(float newValue) {
  barSprite->SetFill(std::clamp(newValue, 0.0f, 1.0f));
}

void LevelBar::HideBarUps() {
  barUp1->SetActive(false);
  barUp2->SetActive(false);
}

void LevelBar::AnimBarUp(float startPercentage, float endPercentage, float timeToScale,
                         bool secondBar) {
  Sprite* gain = secondBar ? barUp2 : barUp1;
  const float from = std::clamp(startPercentage, 0.0f, 1.0f);
  gain->KillTweens();
  gain->SetFill(from);
  gain->SetActive(true);
  // The end is never below the start, so a gain cannot shrink: 0.6 to 0.4 stays at 0.6, and 0.8 to
  // 1.3 stops at 1.
  Tween::Number(gain, from, std::clamp(endPercentage, from, 1.0f), timeToScale,
                [gain](float share) { gain->SetFill(share); })
      .Ease(Ease::OutCubic);
}

}  // namespace sb
