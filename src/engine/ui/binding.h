// Ties a control's event to a handler:  field->onEndEdit = {menu->node, "OnNameEdited"};
#pragma once

#include <any>
#include <string>

#include "engine/scene/node.h"

namespace sb {

struct Binding {
  Ref<Node> target;
  std::string handler;

  // Does nothing without a target.
  void Send(const std::any& argument = {}) const {
    if (target) target->Send(handler, argument);
  }
};

}  // namespace sb
