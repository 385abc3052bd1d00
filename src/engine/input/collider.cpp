/*
 * Finds the topmost collider under a point from a shared list of those switched on. Colliders
 * enter and leave the list through their enabling hooks and the destructor, and TopmostAt compares
 * all that contain the point.
 */
#include "engine/input/collider.h"

#include <vector>

#include "engine/scene/node.h"

namespace sb {
namespace {

// In no particular order.
std::vector<Collider*> switchedOnColliders;

// The node's own clip counts as well as those of its ancestors, each tested in its own space.
bool IsClippedAway(const Node* node, Vec2 worldPoint) {
  for (; node; node = node->Parent()) {
    const std::optional<Rect>& clip = node->Clip();
    if (clip && !clip->Contains(node->WorldTransform().Unapply(worldPoint))) return true;
  }
  return false;
}

}  // namespace

bool Collider::IsDrawnAbove(const Node* node, const Node* other) {
  const DrawOrder order = node->WorldOrder();
  const DrawOrder otherOrder = other->WorldOrder();
  // With equal draw order, the node later in the tree is above.
  return order == otherOrder ? other->PrecedesInTree(node) : order > otherOrder;
}

Collider::~Collider() { Unlist(); }

bool Collider::Contains(Vec2 worldPoint) const {
  if (size == Vec2(0)) return false;
  const Transform transform = node->WorldTransform();
  // Flatness is tested first, as a flat transform cannot be undone.
  return !transform.IsFlat() && Rect{offset, size}.Contains(transform.Unapply(worldPoint)) &&
         !IsClippedAway(node, worldPoint);
}

Collider* Collider::TopmostAt(Vec2 worldPoint) {
  Collider* topmost = nullptr;
  for (Collider* collider : switchedOnColliders) {
    if (!collider->enabled || !collider->Contains(worldPoint)) continue;
    if (!topmost || IsDrawnAbove(collider->node, topmost->node)) topmost = collider;
  }
  return topmost;
}

void Collider::OnEnabled() {
  listIndex = Count(switchedOnColliders);
  switchedOnColliders.push_back(this);
}

void Collider::OnDisabled() { Unlist(); }

// The last collider moves into the gap, so removal takes no search. The index is reset at the end,
// because the moved collider may be this one; a second call then does nothing.
void Collider::Unlist() {
  if (listIndex < 0) return;
  switchedOnColliders[listIndex] = switchedOnColliders.back();
  switchedOnColliders[listIndex]->listIndex = listIndex;
  switchedOnColliders.pop_back();
  listIndex = -1;
}

}  // namespace sb
