/*
 * Fades or sets the alpha of one sprite and lets the blocker follow it. The other switching calls
 * all end in the SwitchShade with four arguments, which drops a running fade before it begins, so
 * the latest call wins.
 */
#include "menu/scene/shade.h"

#include "engine/draw/sprite.h"
#include "engine/input/collider.h"

namespace sb {

void Shade::SwitchShade(bool switchOn, bool useAnim) {
  SwitchShade(switchOn, useAnim, defaultTimeToSwitch);
}

void Shade::SwitchShade(bool switchOn, bool useAnim, float timeToSwitch) {
  SwitchShade(switchOn, useAnim, timeToSwitch, switchOn ? onAlphaLevel : 0);
}

void Shade::SwitchShade(bool /*switchOn*/, bool useAnim, float timeToSwitch, float targetAlpha) {
  currentTween.Kill();
  SetActive(true);
  if (useAnim) {
    currentTween = shade->FadeTo(targetAlpha, timeToSwitch).Ease(Ease::OutCubic);
    currentTween.OnComplete(this, [this, targetAlpha] { Block(targetAlpha > 0); });
  } else {
    shade->SetAlpha(targetAlpha);
  }
  // A fade out from 0.7 still has alpha left here, so it blocks until OnComplete lifts it.
  Block(targetAlpha > 0 || shade->Alpha() > 0);
}

void Shade::SwitchShadeToAlpha(bool switchOn, bool useAnim, float targetAlpha) {
  SwitchShade(switchOn, useAnim, defaultTimeToSwitch, targetAlpha);
}

void Shade::SwitchBlack() { SwitchShadeToAlpha(true, false, 1); }

void Shade::SwitchBlackAnim(bool switchOn) { SwitchShadeToAlpha(switchOn, true, 1); }

void Shade::Block(bool blocks) {
  if (blocker) blocker->enabled = blocks;
}

}  // namespace sb
