/*
 * Flips a switch on a click or from code, shows its state through optional nodes, and keeps at
 * most one toggle of a group on. Both ways go through SetOn, which changes the look first, then
 * the group's choice, and tells the handler last.
 */
#include "engine/ui/toggle.h"

namespace sb {
namespace {

void Show(Node* look, bool shown) {
  if (look) look->SetActive(shown);
}

}  // namespace

// Switching a toggle off leaves `selected` pointing at it, so the choice counts only while that
// toggle is on.
Toggle* ToggleGroup::Selected() const { return selected && selected->IsOn() ? selected : nullptr; }

void ToggleGroup::SwitchAllOff() {
  if (selected) selected->SetOn(false);
}

void Toggle::SetOn(bool value) {
  if (on == value) return;
  on = value;
  Show(onLook, on);
  if (on && group) {
    // The choice moves first, so that the old toggle's handler already sees the new one.
    Toggle* previous = std::exchange(group->selected, this);
    if (previous && previous != this) previous->SetOn(false);
  }
  onChanged.Send(on);
}

void Toggle::OnPointerEnter() { Show(hoverLook, interactable); }

void Toggle::OnPointerLeave() { Show(hoverLook, false); }

void Toggle::OnPointerReleaseOver() {
  const bool mustStayOn = on && group && !group->allowSwitchOff;
  if (interactable && !mustStayOn) SetOn(!on);
}

void Toggle::OnCreated() {
  Show(onLook, on);
  Show(hoverLook, false);
}

}  // namespace sb
