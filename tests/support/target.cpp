/*
 * Turns a path, label, node or point into a world point where a press would land. Nodes finds the
 * candidates, ColliderOf picks the collider that answers for a candidate, and PointReaching probes
 * it for a spot that is in sight and not covered. Lookups are repeated at each call, so a path or
 * label may be named before its node exists, and the answer can change from frame to frame.
 */
#include "support/target.h"

#include <fmt/core.h>

#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

// Shares of a collider's size from its centre, nearest first. A fanned card shows only an edge.
constexpr float kProbes[] = {0, -0.15f, 0.15f, -0.3f, 0.3f, -0.45f, 0.45f};

// The node's own collider wins; otherwise the first one found depth first under switched-on
// children. Whether it is enabled is not asked here.
Collider* ColliderOnOrBelow(const Node* node) {
  if (auto* own = node->Get<Collider>()) return own;
  for (Node* child : node->Children()) {
    if (Collider* below = child->IsActive() ? ColliderOnOrBelow(child) : nullptr) return below;
  }
  return nullptr;
}

Collider* ColliderOf(const Node* node) {
  Collider* collider = ColliderOnOrBelow(node);
  return collider ? collider : node->GetInParents<Collider>();
}

bool Reaches(Vec2 point, const Collider* collider) {
  return IsInSight(collider->node, point) && Collider::TopmostAt(point) == collider;
}

std::optional<Vec2> PointReaching(const Node* node) {
  const Collider* collider = ColliderOf(node);
  if (!collider) return std::nullopt;
  // The collider belongs to something above the node. Probing all of it could press far from the
  // node, so only the node's own position counts.
  if (!collider->node->IsInside(node)) {
    const Vec2 point = node->WorldPosition();
    return Reaches(point, collider) ? std::optional(point) : std::nullopt;
  }
  const Transform transform = collider->node->WorldTransform();
  // Tries up to 49 points, the middle row first. On a collider 2 wide of which only the right
  // tenth shows, the share 0.45 lands 0.9 from the centre and hits. The transform carries rotation
  // and scale along.
  for (float y : kProbes) {
    for (float x : kProbes) {
      const Vec2 point = transform.Apply(collider->offset + collider->size * Vec2(x, y));
      if (Reaches(point, collider)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Node*> Target::Nodes() const {
  if (auto* path = std::get_if<std::string>(&what)) return NodesAt(*path);
  std::vector<Node*> nodes;
  if (auto* label = std::get_if<Label>(&what)) {
    for (Text* text : VisibleTexts()) {
      // The whole text has to match, not a part of it.
      if (WithoutMarkup(*text) == label->text) nodes.push_back(text);
    }
  } else if (auto* node = std::get_if<Ref<Node>>(&what)) {
    if (*node && (*node)->IsActiveInTree()) nodes.push_back(*node);
  }
  return nodes;
}

std::optional<Vec2> Target::HittablePoint() const {
  // A point is taken as it is, without asking what lies there.
  if (auto* point = std::get_if<Vec2>(&what)) return *point;
  // A button's label may repeat the title of its popup, whose collider is the larger.
  const bool prefersSmallest = std::holds_alternative<Label>(what);
  std::optional<Vec2> best;
  float bestArea = 0;
  for (const Node* node : Nodes()) {
    const std::optional<Vec2> point = PointReaching(node);
    if (!point) continue;
    // For a path or node the first reachable candidate in order wins. For a label all are compared
    // by area: a popup of 8 by 6 loses to its button of 2 by 1, and on a tie the earlier one
    // stays.
    if (!prefersSmallest) return point;
    const Vec2 size = ColliderOf(node)->size;
    if (best && size.x * size.y >= bestArea) continue;
    best = point;
    bestArea = size.x * size.y;
  }
  return best;
}

std::optional<Vec2> Target::Place() const {
  if (const std::optional<Vec2> point = HittablePoint()) return point;
  const std::vector<Node*> nodes = Nodes();
  return nodes.empty() ? std::nullopt : std::optional(nodes.front()->WorldPosition());
}

std::string Target::Describe() const {
  if (auto* path = std::get_if<std::string>(&what)) return *path;
  if (auto* label = std::get_if<Label>(&what)) return '"' + label->text + '"';
  if (auto* point = std::get_if<Vec2>(&what)) return fmt::format("{},{}", point->x, point->y);
  const Node* node = std::get<Ref<Node>>(what);
  return node ? PathOf(node) : "a node that is gone";
}

// The order of the tests matters, as each reason assumes that those before it are ruled out. Only
// the first matching node is examined.
std::string Target::WhyNotHittable() const {
  const std::vector<Node*> nodes = Nodes();
  if (nodes.empty()) return "it is not on the screen";
  // A press would land at this moment, so what is left to blame is movement.
  if (HittablePoint()) return "it does not hold still";
  const Node* node = nodes.front();
  const Collider* collider = ColliderOf(node);
  if (!collider) return "it has no collider";
  if (!collider->enabled) return "its collider is disabled";
  if (!IsInSight(node, node->WorldPosition())) return "it is out of sight";
  const Collider* cover = Collider::TopmostAt(node->WorldPosition());
  return cover ? "it is covered by " + PathOf(cover->node) : "its collider lies elsewhere";
}

}  // namespace sb
