// Controls that show something for as long as they are held.
#pragma once

#include "menu/widgets/click_widget.h"

namespace sb {

// Shows its target instead of calling it.
class ClickButtonInfo : public ClickWidget {
 public:
  void OnPointerPress() override;
  void OnPointerRelease() override { ShowInfo(false); }
  void OnPointerLeave() override { ShowInfo(false); }

 protected:
  void OnStarted() override { ShowInfo(false); }

 private:
  void ShowInfo(bool shown);
};

// Calls one handler on the press, and another on the release or when the pointer leaves.
class ClickButtonInfo2 : public ClickWidget {
 public:
  std::string clickedMessage = "OnClick";
  std::string releasedMessage = "OnRelease";

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void OnPointerLeave() override { OnPointerRelease(); }

 protected:
  void OnStarted() override;
  void CheckBinding() const override;
  void Engage();
};

// Also acts, silently, when the pointer merely enters.
class ClickButtonInfoInt : public ClickButtonInfo2 {
 public:
  int param = 0;

  void OnPointerEnter() override { Engage(); }

 protected:
  std::any Argument() const override { return param; }
};

// Shows its target once it has been held for a while.
class ClickToolTip : public ClickWidget {
 public:
  float delayBeforeDisplay = 0.2f;

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void OnPointerLeave() override { OnPointerRelease(); }

 protected:
  void OnStarted() override { ShowTip(false); }

 private:
  void OnFrame() override;
  void ShowTip(bool shown);

  bool mouseDownLock = false;
  double inPlayClickTime = 0;
};

}  // namespace sb
