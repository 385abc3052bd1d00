/*
 * Gathers queued window events into the state of one frame, which the Input functions then read.
 * Dispatch hands each event to its Take overload; one that returns false stays at the front and
 * waits, with all behind it, for the next frame. Keys and text go first to the receiver that holds
 * the keyboard, if there is one.
 */
#include "engine/input/input_queue.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/draw/screen.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

using Edge = Pointer::Edge;

InputQueue* currentQueue = nullptr;

}  // namespace

InputQueue::InputQueue() { currentQueue = this; }

InputQueue::~InputQueue() { currentQueue = nullptr; }

InputQueue& InputQueue::Current() {
  if (!currentQueue) throw std::logic_error("There is no input queue");
  return *currentQueue;
}

// A press and a release queued together take two calls, one for each. The pointer is updated only
// after the events, so that it has the final position and edge before the keyboard is settled and
// the hooks are called.
void InputQueue::Dispatch() {
  frame = {};
  // Nothing is taken after a press or a release, which so happens where the pointer then was.
  while (!events.empty() && frame.edge == Edge::None &&
         std::visit([this](const auto& event) { return Take(event); }, events.front())) {
    events.pop_front();
  }

  pointer.Update(Screen::WindowToWorld(pointerPixel), pointerPresent, frame.edge);
  if (frame.edge == Edge::Press && keyboardReceiver) {
    const Collider* hit = pointer.Hit();
    const bool elsewhere = !hit || !hit->node->IsInside(keyboardReceiver->node);
    if (elsewhere && !keyboardReceiver->KeepsTheKeyboardOnPressesElsewhere())
      GiveKeyboardTo(nullptr);
  }
  pointer.Deliver(frame.wheel);
}

bool InputQueue::Take(Move move) {
  // Gathered over the frame, so a later move to the same pixel does not undo an earlier real one.
  frame.moved |= move.pixel != pointerPixel;
  pointerPixel = move.pixel;
  pointerPresent = true;
  return true;
}

bool InputQueue::Take(Edge edge) {
  // A press while held, or a release or cancel while not held, is dropped without using up the
  // frame's edge.
  const bool changesNothing = (edge == Edge::Press) == pointer.IsHeld();
  if (changesNothing) return true;
  // However quick a flick is, it is a drag for one frame before it ends.
  if (edge == Edge::Release && frame.moved) return false;
  frame.edge = edge;
  return true;
}

bool InputQueue::Take(Withdrawal) {
  pointerPresent = false;
  return true;
}

bool InputQueue::Take(Wheel wheel) {
  frame.wheel += wheel.notches;
  return true;
}

bool InputQueue::Take(Key key) {
  // The hook may give the keyboard away or destroy the receiver, so a reference is held here and
  // tested again afterwards.
  if (const Ref<KeyboardReceiver> receiver = keyboardReceiver) {
    RunProtected("a key hook", [&] { receiver->OnKey(key); });
    // Back reaches the game only if the receiver let go of the keyboard over it and agrees to pass
    // it on.
    const bool passedOn =
        key == Key::Back && receiver && !receiver->HasKeyboard() && receiver->PassesOnTheBackKey();
    if (!passedOn) return true;
  }
  // A second press of the same key waits for the next frame, or the two would count as one.
  if (Input::KeyPressed(key)) return false;
  frame.keys.push_back(key);
  return true;
}

bool InputQueue::Take(const std::string& text) {
  if (keyboardReceiver) RunProtected("a text hook", [&] { keyboardReceiver->OnText(text); });
  return true;
}

void InputQueue::GiveKeyboardTo(KeyboardReceiver* receiver) {
  // The new receiver is in place before the old one hears of its loss, so HasKeyboard is already
  // false in that hook. Giving the keyboard to its present holder calls nothing.
  KeyboardReceiver* previous = std::exchange(keyboardReceiver, receiver);
  if (previous && previous != receiver) {
    RunProtected("the end of editing", [&] { previous->OnKeyboardLost(); });
  }
}

void KeyboardReceiver::TakeKeyboard() { InputQueue::Current().GiveKeyboardTo(this); }

void KeyboardReceiver::ReleaseKeyboard() {
  if (HasKeyboard()) InputQueue::Current().GiveKeyboardTo(nullptr);
}

bool KeyboardReceiver::HasKeyboard() const {
  // Asks the pointer itself, since Current would throw when there is no queue.
  return currentQueue && currentQueue->keyboardReceiver == this;
}

Vec2 Input::PointerPosition() { return InputQueue::Current().pointer.Position(); }

bool Input::PointerHeld() {
  const Pointer& pointer = InputQueue::Current().pointer;
  // A press that was caught is hidden from these functions from beginning to end.
  return pointer.IsHeld() && !pointer.IsPressCaught();
}

bool Input::PointerPressed() {
  const Pointer& pointer = InputQueue::Current().pointer;
  return pointer.FrameEdge() == Edge::Press && !pointer.IsPressCaught();
}

bool Input::PointerReleased() {
  const Pointer& pointer = InputQueue::Current().pointer;
  const Edge edge = pointer.FrameEdge();
  // A cancelled press counts as released, so whoever waits for the end of a press gets one.
  return (edge == Edge::Release || edge == Edge::Cancel) && !pointer.IsPressCaught();
}

bool Input::PointerOverInterface() {
  const Collider* hit = InputQueue::Current().pointer.Hit();
  return hit && hit->isInterfaceElement;
}

bool Input::PointerMoved() { return InputQueue::Current().frame.moved; }

bool Input::KeyPressed(Key key) {
  return std::ranges::count(InputQueue::Current().frame.keys, key) > 0;
}

}  // namespace sb
