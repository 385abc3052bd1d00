// The state of the one pointer, and the hooks that its changes call on the colliders.
#pragma once

#include "engine/input/collider.h"
#include "engine/input/receivers.h"

namespace sb {

class Pointer {
 public:
  // What the button did in a frame. Cancel is a release that clicks nothing.
  enum class Edge { None, Press, Release, Cancel };

  // A frame is Update, then Deliver. A pointer that is not `present` (a lifted finger, a mouse
  // outside the window) is over nothing.
  void Update(Vec2 worldPoint, bool present, Edge frameEdge);
  void Deliver(float wheelNotches);

  Vec2 Position() const { return position; }
  bool IsHeld() const { return held; }
  Edge FrameEdge() const { return edge; }
  // From a press that a catcher took to the next press.
  bool IsPressCaught() const { return pressCaught; }
  // The topmost collider under the pointer.
  Collider* Hit() const { return hit; }

 private:
  void Hover(Collider* collider);
  void Press();
  bool CatchPress();
  bool IsOnACatcher() const;
  void Drag();
  void Release();

  Vec2 position{0, 0};
  Vec2 pressPoint{0, 0};
  Edge edge = Edge::None;
  bool held = false;
  bool dragTaken = false;
  bool pressCaught = false;
  Ref<Collider> hit;
  Ref<Collider> hovered;
  Ref<Collider> pressed;
  Ref<DragReceiver> dragReceiver;
};

}  // namespace sb
