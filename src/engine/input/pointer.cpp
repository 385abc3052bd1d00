/*
 * Turns one frame's pointer position and button edge into hook calls on colliders, drag receivers
 * and press catchers. Update must come first, since it stores the position, the edge and the
 * topmost collider that Deliver works from. Deliver settles the hover, then does at most one of
 * press, release, drag or wheel. What a press stores decides who hears of the drags and the
 * release in later frames.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

// In the order they were made.
std::vector<PressCatcher*> pressCatchers;

void Tell(Collider* collider, void (Component::*hook)()) {
  if (!collider) return;
  for (Component* component : collider->node->Components()) {
    if (!component->IsDestroyed()) RunProtected("a pointer hook", [&] { (component->*hook)(); });
  }
}

DragReceiver* ReceiverAround(const Collider* collider) {
  return collider ? collider->node->GetInParents<DragReceiver>() : nullptr;
}

}  // namespace

void Pointer::Update(Vec2 worldPoint, bool present, Edge frameEdge) {
  position = worldPoint;
  edge = frameEdge;
  // A frame without an edge leaves this alone, so a hold lasts from the press to a release or
  // cancel.
  if (edge != Edge::None) held = edge == Edge::Press;
  hit = present ? Collider::TopmostAt(position) : nullptr;
}

void Pointer::Deliver(float wheelNotches) {
  Hover(dragTaken || IsOnACatcher() ? nullptr : hit.Get());
  if (edge == Edge::Press) {
    Press();
  } else if (edge != Edge::None) {
    Release();
  } else if (held) {
    Drag();
  } else if (wheelNotches != 0) {
    if (DragReceiver* receiver = ReceiverAround(hit)) receiver->OnWheel(wheelNotches);
  }
}

// A collider that was switched off under the pointer still gets its leave and its release, so that
// it does not come back looking pressed.
void Pointer::Hover(Collider* collider) {
  if (collider != hovered) {
    Tell(std::exchange(hovered, collider), &Component::OnPointerLeave);
    Tell(hovered, &Component::OnPointerEnter);
  }
  if (hovered && hovered->IsActiveInTree()) Tell(hovered, &Component::OnPointerOver);
}

void Pointer::Press() {
  pressPoint = position;
  pressCaught = CatchPress();
  if (pressCaught) {
    pressed = nullptr;
    dragReceiver = nullptr;
    return;
  }
  pressed = hit && hit->IsActiveInTree() ? hit : nullptr;
  dragReceiver = ReceiverAround(pressed);
  Tell(pressed, &Component::OnPointerPress);
}

bool Pointer::CatchPress() {
  // Collected first and called after, because a hook may make or destroy catchers and so change
  // the list being walked.
  std::vector<Ref<PressCatcher>> catchers;
  for (PressCatcher* catcher : pressCatchers) {
    if (catcher->IsActiveInTree() && !catcher->IsDestroyed() &&
        catcher->WantsPress(position, hit.Get()))
      catchers.emplace_back(catcher);
  }
  for (const Ref<PressCatcher>& catcher : catchers) {
    if (catcher) RunProtected("a press catcher", [&] { catcher->OnPressCaught(); });
  }
  return !catchers.empty();
}

// Where a catcher would take a press, the pointer is on the catcher, and over nothing under it.
bool Pointer::IsOnACatcher() const {
  return std::ranges::any_of(pressCatchers, [&](const PressCatcher* catcher) {
    return catcher->IsActiveInTree() && !catcher->IsDestroyed() &&
           catcher->WantsPress(position, hit.Get());
  });
}

void Pointer::Drag() {
  // Asked in each held frame until the answer is yes. With a press at (10, 10) and the pointer now
  // at (10, 30), a yes gives OnDragBegin (10, 10), the leave, then OnDragMove (10, 30), all in one
  // frame.
  if (!dragTaken && dragReceiver && dragReceiver->WantsDrag(pressPoint, position)) {
    dragTaken = true;
    dragReceiver->OnDragBegin(pressPoint);
    Hover(nullptr);
  }
  if (dragTaken) {
    if (dragReceiver) dragReceiver->OnDragMove(position);
  } else if (pressed && pressed->IsActiveInTree()) {
    Tell(pressed, &Component::OnPointerDrag);
  }
}

void Pointer::Release() {
  // Worked out before dragTaken is cleared below, or the end of a drag could pass for a click.
  const bool clicked = edge == Edge::Release && !dragTaken && pressed.Get() == hit.Get();
  if (std::exchange(dragTaken, false) && dragReceiver) dragReceiver->OnDragEnd();
  if (clicked) Tell(pressed, &Component::OnPointerReleaseOver);
  Tell(std::exchange(pressed, nullptr), &Component::OnPointerRelease);
}

PressCatcher::PressCatcher() { pressCatchers.push_back(this); }

PressCatcher::~PressCatcher() { std::erase(pressCatchers, this); }

}  // namespace sb
