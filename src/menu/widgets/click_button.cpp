/*
 * Puts out a button's light and sends its message on a release over it; the flashing kind also
 * runs an endless fade on a second light until told to stop.
 */
#include "menu/widgets/click_button.h"

#include "engine/draw/sprite.h"

namespace sb {

void ClickButton::OnStarted() {
  ClickWidget::OnStarted();
  ShowLight(false);
}

void ClickButton::OnPointerReleaseOver() {
  ShowLight(false);
  Call(message);
  PlaySound();
}

void ClickButtonFlashing::OnCreated() {
  // A flash that was started before this point keeps its light.
  if (!flash.IsActive()) Show(flashLight, false);
}

void ClickButtonFlashing::FlashButton() {
  // Ends the earlier fade first, so that two never drive the same alpha.
  flash.Kill();
  if (!flashLight) return;
  flashLight->SetAlpha(0);
  flashLight->SetActive(true);
  flash = flashLight->FadeTo(1, flashPeriod).Loops(kForever, LoopType::Yoyo);
  flash.OnKill(this, [this] {
    if (pressedSpriteLight) pressedSpriteLight->SetAlpha(1);
  });
}

void ClickButtonFlashing::StopFlashButton() {
  flash.Kill();
  Show(flashLight, false);
}

}  // namespace sb
