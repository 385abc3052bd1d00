// Two-state buttons whose state is the screen's to decide: a click does not flip it.
#pragma once

#include "menu/widgets/click_widget.h"

namespace sb {

class ClickButtonSwitchable : public ClickWidget {
 public:
  Sprite* switchedSprite = nullptr;

  bool switchedState() const { return switched; }
  void SetSwitchedState(bool value);
  virtual void SetElementAlpha(float targetAlpha, float fadeTime);

  void OnPointerPress() override;
  void OnPointerReleaseOver() override;
  void OnPointerLeave() override { ShowLight(false); }

 protected:
  void OnStarted() override;

 private:
  bool switched = false;
};

class ClickButtonSwitchableInt : public ClickButtonSwitchable {
 public:
  int messageParam = 0;

 protected:
  std::any Argument() const override { return messageParam; }
};

}  // namespace sb
