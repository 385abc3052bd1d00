// Controls without a pressed look. All but the last call as soon as they are pressed.
#pragma once

#include "menu/widgets/click_widget.h"

namespace sb {

class RawCardScript;

class ClickMessage : public ClickWidget {
 public:
  void OnPointerPress() override;
};

class ClickMessageInt : public ClickMessage {
 public:
  int param = 0;

 protected:
  std::any Argument() const override { return param; }
};

class ClickMessageFloat : public ClickMessage {
 public:
  float param = 0;

 protected:
  std::any Argument() const override { return param; }
};

// For developers: it switches itself off in an ordinary run.
class ClickAddCardButton : public ClickWidget {
 public:
  const RawCardScript* cardToAdd = nullptr;

  void OnPointerReleaseOver() override { Call(message); }

 protected:
  void OnCreated() override;
  std::any Argument() const override { return cardToAdd; }
};

}  // namespace sb
