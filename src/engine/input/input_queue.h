// Where the window, or a test, puts what the player does, and from where each frame takes its
// share. Events wait their turn, so a click that is quicker than a frame is still a press in one
// frame and a release in the next. There is one queue at a time; Input reads it.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/pointer.h"

namespace sb {

class InputQueue {
 public:
  InputQueue();
  ~InputQueue();
  InputQueue(const InputQueue&) = delete;
  InputQueue& operator=(const InputQueue&) = delete;

  static InputQueue& Current();

  void MovePointer(Vec2 windowPixel) { events.emplace_back(Move{windowPixel}); }
  void PressPointer() { events.emplace_back(Pointer::Edge::Press); }
  void ReleasePointer() { events.emplace_back(Pointer::Edge::Release); }
  // Ends a press without a click, as when the window loses the focus.
  void CancelPointer() { events.emplace_back(Pointer::Edge::Cancel); }
  // The finger is off the glass, or the mouse has left the window.
  void WithdrawPointer() { events.emplace_back(Withdrawal{}); }
  void TurnWheel(float notches) { events.emplace_back(Wheel{notches}); }
  void PressKey(Key key) { events.emplace_back(key); }
  void TypeText(std::string text) { events.emplace_back(std::move(text)); }

  bool IsEmpty() const { return events.empty(); }

  // Once a frame: takes this frame's events and calls the hooks.
  void Dispatch();

 private:
  friend class Input;
  friend class KeyboardReceiver;

  struct Move {
    Vec2 pixel;
  };
  struct Withdrawal {};
  struct Wheel {
    float notches;
  };
  using Event = std::variant<Move, Pointer::Edge, Withdrawal, Wheel, Key, std::string>;

  // What one frame has taken so far.
  struct Frame {
    Pointer::Edge edge = Pointer::Edge::None;
    bool moved = false;
    float wheel = 0;
    std::vector<Key> keys;
  };

  // Each says whether the event fits into this frame.
  bool Take(Move move);
  bool Take(Pointer::Edge edge);
  bool Take(Withdrawal);
  bool Take(Wheel wheel);
  bool Take(Key key);
  bool Take(const std::string& text);

  void GiveKeyboardTo(KeyboardReceiver* receiver);

  std::deque<Event> events;
  Frame frame;
  Pointer pointer;
  Vec2 pointerPixel{0, 0};
  bool pointerPresent = false;
  Ref<KeyboardReceiver> keyboardReceiver;
};

}  // namespace sb
