// Behaviour attached to a node. The engine calls its hooks; a hook is overridden as needed.
#pragma once

#include "engine/scene/handler.h"
#include "engine/scene/object.h"

namespace sb {

class Node;

class Component : public Object {
 public:
  // Set before the first hook, but not yet in the constructor.
  Node* node = nullptr;

  // These three speak for the whole node.
  void SetActive(bool active);
  bool IsActive() const;
  bool IsActiveInTree() const;

  virtual Handlers GetHandlers() { return {}; }

  // From the collider on this node. A drag, once a frame, and both releases go to the collider
  // that was pressed; OnPointerReleaseOver comes just before OnPointerRelease.
  virtual void OnPointerEnter() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerLeave() {}
  virtual void OnPointerPress() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerReleaseOver() {}
  virtual void OnPointerRelease() {}

 protected:
  // Once, when the node is built and on; for a node built switched off, when first switched on.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, after all created hooks and before the first OnFrame.
  virtual void OnStarted() {}
  // Also before destruction.
  virtual void OnDisabled() {}
  // Only after OnCreated. Refs to what is going with it are still good here.
  virtual void OnDestroyed() {}

  virtual void OnPaused() {}
  virtual void OnResumed() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;
  friend class Node;
  friend class Stage;

  // A component that does not override this is never asked again.
  virtual void OnFrame() { wantsFrames = false; }

  bool created = false;
  bool switchedOn = false;
  bool started = false;
  bool wantsFrames = true;
  bool inFrameList = false;
};

}  // namespace sb
