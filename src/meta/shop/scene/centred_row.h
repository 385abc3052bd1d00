// Keeps the children that are switched on side by side around its node, without gaps.
#pragma once

#include "engine/scene/node.h"
#include "menu/kit/placement.h"

namespace sb {

class CentredRow : public Component {
 public:
  explicit CentredRow(float step) : step(step) {}

  void Arrange() const {
    std::vector<Node*> shown = node->Children();
    std::erase_if(shown, [](const Node* child) { return !child->IsActive(); });
    for (int i = 0; i < Count(shown); ++i) {
      shown[i]->SetLocalPosition({kit::Spread(i, Count(shown), step), 0});
    }
  }

 private:
  float step;
};

}  // namespace sb
