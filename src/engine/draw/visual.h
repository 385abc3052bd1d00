// A node that draws something in a colour.
#pragma once

#include "engine/scene/node.h"

namespace sb {

// Where a node was last drawn, in pixels. What stands still is rasterised to the very pixel.
struct LastPose {
  Vec2 corner{0, 0};
  Vec2 size{0, 0};
  std::int64_t frame = -1;
};

class Visual : public Node {
 public:
  // Multiplies what this node draws. Unlike the node's alpha it does not reach the children.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  Tween TintTo(Color target, float seconds);

 protected:
  LastPose lastPose;

 private:
  Color tint = kWhite;
};

}  // namespace sb
