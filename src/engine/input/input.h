// The pointer (mouse or finger) and the keys as they are in this frame.
#pragma once

#include "base/enums.h"
#include "base/math.h"

namespace sb {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Key, Back, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down,
    Home, End, Digit1, Digit2, Digit3, Digit4, Digit5, D, S, T)
// clang-format on

class Input {
 public:
  // In the world.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  // A press and its release never fall into one frame.
  static bool PointerPressed();
  static bool PointerReleased();
  static bool PointerOverInterface();
  // In this frame, over the window. What it lies over may move under it without it.
  static bool PointerMoved();

  // A text field that is being edited keeps all keys to itself.
  static bool KeyPressed(Key key);
  static bool BackPressed() { return KeyPressed(Key::Back); }
};

}  // namespace sb
