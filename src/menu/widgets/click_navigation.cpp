/*
 * Runs buttons and toggles whose pressed picture can outlast the click. A press lights the
 * control, and a release over it sends the message only if the light is still on, so the light
 * doubles as the memory of an unbroken press. The lasting state is kept apart from the pictures,
 * which are brought back in line with it when a press ends.
 */
#include "menu/widgets/click_navigation.h"

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"

namespace sb {

void NavigationWidget::SetElementAlpha(float targetAlpha, float fadeTime) {
  for (Sprite* part : {buttonSprite, pressedSprite, pressedSpriteLight, buttonIcon}) {
    Fade(part, targetAlpha, fadeTime);
  }
  Fade(buttonText, targetAlpha, fadeTime);
  for (Sprite* image : extraImages) Fade(image, targetAlpha, fadeTime);
  for (Text* text : extraText) Fade(text, targetAlpha, fadeTime);
}

bool NavigationWidget::IsCoveredByInterface() const {
  return !ignoreEventSystem && Input::PointerOverInterface();
}

void ClickButtonNavigation::SetPressedState(bool value) {
  pressed = value;
  Show(pressedSprite, pressed);
}

// Returns pressedSprite to the stored state, which undoes the pressed look that OnPointerPress
// gave for the moment.
void ClickButtonNavigation::Relax() {
  ShowLight(false);
  Show(pressedSprite, pressed);
}

void ClickButtonNavigation::OnPointerPress() {
  if (IsCoveredByInterface() || pressed) return;
  ShowLight(true);
  Show(pressedSprite, true);
  PlaySound();
}

void ClickButtonNavigation::OnPointerReleaseOver() {
  // SlidOff reads the light, so it has to be asked before Relax puts the light out.
  if (IsCoveredByInterface() || pressed || SlidOff()) return;
  // Relaxing before the call lets a handler that locks the button with SetPressedState(true) have
  // the last word on its look.
  Relax();
  Call(message);
}

void ClickButtonNavigation::OnPointerLeave() {
  if (!IsCoveredByInterface() && !pressed) Relax();
}

void ClickButtonNavigationSwitchable::SetInactiveState(bool value) {
  inactive = value;
  Show(inactiveSprite, inactive);
  if (inactive) SetPressedState(true);
  if (buttonSprite) buttonSprite->SetAlpha(inactive ? 0 : 1);
}

void ClickButtonNavigationSwitchable::SetElementAlpha(float targetAlpha, float fadeTime) {
  Fade(inactiveSprite, targetAlpha, fadeTime);
  ClickButtonNavigation::SetElementAlpha(targetAlpha, fadeTime);
}

void ClickButtonNavigationSwitchableInt::OnPointerReleaseOver() {
  // Unlike the base version, this does not ask whether the interface covers the pointer.
  if (inactiveState() || pressedState() || SlidOff()) return;
  Relax();
  Call(message);
}

void ClickToggleNavigation::OnCreated() {
  ShowLight(false);
  // Brings the picture in line with a state that may have been set before creation.
  SetToggle(on);
}

void ClickToggleNavigation::SetToggle(bool value) {
  on = value;
  Show(pressedSprite, on);
}

void ClickToggleNavigation::OnPointerPress() {
  if (IsCoveredByInterface()) return;
  ShowLight(true);
  Show(pressedSprite, on);
  PlaySound();
}

void ClickToggleNavigation::OnPointerReleaseOver() {
  if (IsCoveredByInterface() || SlidOff()) return;
  SetToggle(!on);
  ShowLight(false);
  Call(message);
}

void ClickToggleNavigation::OnPointerLeave() {
  if (!IsCoveredByInterface()) ShowLight(false);
}

}  // namespace sb
