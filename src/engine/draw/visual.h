// A node that draws something in a colour.
#pragma once

#include "engine/scene/node.h"

namespace sb {

class Visual : public Node {
 public:
  // Multiplies what this node draws. Unlike the node's alpha it does not reach the children.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  Tween TintTo(Color target, float seconds);

 private:
  Color tint = kWhite;
};

}  // namespace sb
