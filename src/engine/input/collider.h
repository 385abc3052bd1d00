// A box, in its node's own space, that takes the pointer. Only the topmost one under a point is
// hit, by its node's draw order; the pointer hooks of every component on that node are called.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace sb {

class Collider : public Component {
 public:
  explicit Collider(Vec2 size = {}, Vec2 offset = {}) : size(size), offset(offset) {}
  ~Collider() override;

  Vec2 size;
  Vec2 offset;
  bool enabled = true;
  // Set by text fields, drop-downs and the like, which navigation buttons give way to.
  bool isInterfaceElement = false;

  bool Contains(Vec2 worldPoint) const;
  static Collider* TopmostAt(Vec2 worldPoint);
  // By draw order: what a press on both would hit.
  static bool IsDrawnAbove(const Node* node, const Node* other);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Unlist();

  int listIndex = -1;  // Among the colliders that are switched on.
};

}  // namespace sb
