// A switch that a click on its node's Collider flips, and a group in which at most one is on.
#pragma once

#include "engine/ui/binding.h"

namespace sb {

class Toggle;

class ToggleGroup : public Component {
 public:
  // Whether a click on the toggle that is on switches it off.
  bool allowSwitchOff = false;

  // The toggle that is on, or null.
  Toggle* Selected() const;
  void SwitchAllOff();

 private:
  friend class Toggle;
  Ref<Toggle> selected;
};

class Toggle : public Component {
 public:
  Node* onLook = nullptr;     // Optional: shown while it is on.
  Node* hoverLook = nullptr;  // Optional.
  Ref<ToggleGroup> group;     // Optional. Set it before the toggle is first switched on.
  bool interactable = true;
  Binding onChanged;  // Sends a bool, for a change from code too.

  bool IsOn() const { return on; }
  void SetOn(bool value);

  void OnPointerEnter() override;
  void OnPointerLeave() override;
  void OnPointerReleaseOver() override;

 private:
  void OnCreated() override;

  bool on = false;
};

}  // namespace sb
