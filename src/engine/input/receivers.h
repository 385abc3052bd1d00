// Components that take more of the input than their own collider's pointer hooks bring them.
#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace sb {

class Collider;

// Takes the wheel, and may take over a drag, from every collider on or below its node. The pressed
// collider then gets a leave and in the end its release, but no more drags and no click.
class DragReceiver : public Component {
 public:
  virtual bool WantsDrag(Vec2 pressPoint, Vec2 point) const = 0;
  virtual void OnDragBegin(Vec2 point) = 0;
  // Once a frame.
  virtual void OnDragMove(Vec2 point) = 0;
  virtual void OnDragEnd() = 0;
  // Positive is away from the player.
  virtual void OnWheel(float notches) = 0;
};

// While it wants one, takes a press wherever it falls, before any collider. A press that a catcher
// has taken is its own to the end: no collider hears of it, and Input shows no press, hold or
// release of it. Every catcher that wants the press gets it. Where one would want it, the pointer
// is on the catcher: no collider under it is entered or hovered, as if the catcher were one.
class PressCatcher : public Component {
 public:
  PressCatcher();
  ~PressCatcher() override;

  // Asked only while the catcher is on. `hit` is the topmost collider under the point, if any.
  virtual bool WantsPress(Vec2 point, const Collider* hit) const = 0;
  virtual void OnPressCaught() = 0;
};

// Has the keyboard to itself from TakeKeyboard until it gives it up, another takes it, or the
// pointer is pressed somewhere else, unless it keeps it then.
class KeyboardReceiver : public Component {
 public:
  void TakeKeyboard();
  void ReleaseKeyboard();
  bool HasKeyboard() const;

  virtual void OnKey(Key key) = 0;
  // Whether the back key, once it has ended the editing, goes on to the rest of the game too.
  virtual bool PassesOnTheBackKey() const { return false; }
  // Whether a press that lands outside it leaves it the keyboard.
  virtual bool KeepsTheKeyboardOnPressesElsewhere() const { return false; }
  // Typed or pasted.
  virtual void OnText(std::string_view text) = 0;
  virtual void OnKeyboardLost() = 0;
};

}  // namespace sb
