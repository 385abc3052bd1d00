// Buttons with a lasting pressed look: tabs, menu buttons that a screen can lock, and toggles.
#pragma once

#include <vector>

#include "menu/widgets/click_widget.h"

namespace sb {

class NavigationWidget : public ClickWidget {
 public:
  Sprite* pressedSprite = nullptr;
  std::vector<Sprite*> extraImages;
  std::vector<Text*> extraText;
  // Reacts even when the pointer is over a text field or the like.
  bool ignoreEventSystem = false;

  virtual void SetElementAlpha(float targetAlpha, float fadeTime);

 protected:
  bool IsCoveredByInterface() const;
};

// While pressedState is set it looks pressed and ignores the pointer.
class ClickButtonNavigation : public NavigationWidget {
 public:
  bool pressedState() const { return pressed; }
  void SetPressedState(bool value);

  bool TakesClicks() const override { return !pressed; }
  void OnPointerPress() override;
  void OnPointerReleaseOver() override;
  void OnPointerRelease() override { Relax(); }
  void OnPointerLeave() override;

 protected:
  void OnCreated() override { Relax(); }
  void OnDisabled() override { Relax(); }
  // Back to the look of its state.
  void Relax();

 private:
  bool pressed = false;
};

// Can be greyed out. Making it active again leaves it pressed until the screen clears that too.
class ClickButtonNavigationSwitchable : public ClickButtonNavigation {
 public:
  Sprite* inactiveSprite = nullptr;

  bool inactiveState() const { return inactive; }
  void SetInactiveState(bool value);
  void SetElementAlpha(float targetAlpha, float fadeTime) override;

 private:
  bool inactive = false;
};

class ClickButtonNavigationSwitchableInt : public ClickButtonNavigationSwitchable {
 public:
  int messageParam = 0;

  void OnPointerReleaseOver() override;

 protected:
  std::any Argument() const override { return messageParam; }
};

// Flips itself on a click, before the call.
class ClickToggleNavigation : public NavigationWidget {
 public:
  bool toggle() const { return on; }
  void SetToggle(bool value);

  void OnPointerPress() override;
  void OnPointerReleaseOver() override;
  void OnPointerLeave() override;

 protected:
  void OnCreated() override;

 private:
  bool on = false;
};

}  // namespace sb
