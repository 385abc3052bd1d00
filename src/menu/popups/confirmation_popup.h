// A small box that closes itself when one of its buttons is pressed, and its form for errors.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace sb {

class Text;

class ConfirmationPopup : public Component {
 public:
  Node* startPos = nullptr;  // Without one it grows where it stands.
  Vec2 openScale{1, 1};
  Vec2 closedScale{0.1f, 0.1f};
  Text* messageText = nullptr;
  bool waitingConfirmation = false;
  bool animFlag = false;

  // Ends only when the box has been answered.
  Routine OpenPopup(float timeToOpen);
  // Both are ignored while the box is still growing.
  void ClosePopup();
  void ClosePopupInt(int value);
  int GetButtonValue() const { return buttonValue; }

  Handlers GetHandlers() override;

 private:
  void FinishedAnim() { animFlag = false; }
  void FinishCloseAnim();

  float timeToClose = 0;
  int buttonValue = 0;
  Tween scaleAnim;
  bool lastOrderOpen = false;
};

class ErrorPopup : public ConfirmationPopup {
 public:
  Text* errorMsgText = nullptr;
  float timeToOpen = 0.3f;

  void DisplayError(std::string errorMsg);
};

}  // namespace sb
