// What the window shows of the world. Every scene has its own; moving it moves the view.
#pragma once

#include "engine/scene/node.h"

namespace sb {

class Camera : public Node {
 public:
  // World units from the centre of the view to its top.
  float HalfHeight() const { return halfHeight; }
  void SetHalfHeight(float value) { halfHeight = value; }

 private:
  float halfHeight = 5;
};

}  // namespace sb
