// The plain button, which calls when it is released, and one that can flash for attention.
#pragma once

#include "menu/widgets/click_widget.h"

namespace sb {

class ClickButton : public ClickWidget {
 public:
  void OnPointerPress() override { ShowLight(true); }
  void OnPointerReleaseOver() override;
  void OnPointerLeave() override { ShowLight(false); }

 protected:
  void OnStarted() override;
};

class ClickButtonFlashing : public ClickButton {
 public:
  float flashPeriod = 0.6f;
  Sprite* flashLight = nullptr;

  void FlashButton();
  void StopFlashButton();

 protected:
  void OnCreated() override;

 private:
  Tween flash;
};

}  // namespace sb
