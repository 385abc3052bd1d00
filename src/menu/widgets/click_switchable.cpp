/*
 * Shows a two-state button whose state changes only through SetSwitchedState; a click just sends
 * the message.
 */
#include "menu/widgets/click_switchable.h"

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace sb {

void ClickButtonSwitchable::OnStarted() {
  ClickWidget::OnStarted();
  ShowLight(false);
  // Applies the stored state, so one that was set before the start is kept.
  SetSwitchedState(switched);
}

void ClickButtonSwitchable::SetSwitchedState(bool value) {
  switched = value;
  Show(switchedSprite, switched);
}

void ClickButtonSwitchable::SetElementAlpha(float targetAlpha, float fadeTime) {
  for (Sprite* part : {buttonSprite, switchedSprite, pressedSpriteLight, buttonIcon}) {
    Fade(part, targetAlpha, fadeTime);
  }
  Fade(buttonText, targetAlpha, fadeTime);
}

void ClickButtonSwitchable::OnPointerPress() {
  ShowLight(true);
  PlaySound();
}

void ClickButtonSwitchable::OnPointerReleaseOver() {
  // Leaving the button has put out the light, so a later release sends nothing and the light needs
  // no second change.
  if (SlidOff()) return;
  ShowLight(false);
  Call(message);
}

}  // namespace sb
