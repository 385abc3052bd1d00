/*
 * Sets the emblem and rating at once, or changes them over a short transition.
 */
#include "meta/ranks/rank_display.h"

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void RankDisplay::SetupRankDisplay(std::string rankString, Picture rankSprite) {
  rankText->SetText(std::move(rankString));
  SetupRankDisplayWithoutText(rankSprite);
}

void RankDisplay::SetupRankDisplayWithoutText(Picture rankSprite) {
  rankIcon->SetPicture(rankSprite);
}

Routine RankDisplay::TransitionToRank(std::string rankString, Picture rankSprite) {
  rankText->Reveal(std::move(rankString), transitionStepTime);
  // With the same emblem only the text changes, and nothing fades.
  if (rankIcon->GetPicture() == rankSprite) co_return;

  rankIcon->FadeTo(0, transitionStepTime);
  // Waits 0.22 seconds for a fade of 0.2, so the picture is swapped while it cannot be seen.
  co_await Seconds(1.1f * transitionStepTime);
  rankIcon->SetPicture(rankSprite);
  rankIcon->FadeTo(1, transitionStepTime);
}

}  // namespace sb
