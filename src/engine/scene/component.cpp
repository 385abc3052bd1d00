/*
 * Passes a component's switching and state queries to its node, which must be set already.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"

namespace sb {

void Component::SetActive(bool active) { node->SetActive(active); }

bool Component::IsActive() const { return node->IsActive(); }

bool Component::IsActiveInTree() const { return node->IsActiveInTree(); }

}  // namespace sb
