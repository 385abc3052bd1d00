/*
 * Keeps the node tree consistent while nodes are added, moved, switched and destroyed. A parent
 * owns its children and components, and Adopt is where a node gains its parent, whether it is new
 * or comes from Release. Changes that can alter activity go through RefreshActivity, which settles
 * the flags of the subtree before Lifecycle runs any hooks. A doomed node stays in its parent's
 * list for a while, so Children and Find pass over it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace sb {

Node* Node::Adopt(std::unique_ptr<Node> child) {
  static std::uint64_t nextRank = 0;
  Node* node = children.emplace_back(std::move(child)).get();
  node->parent = this;
  // The counter is shared by all parents and only grows, so ranks rise along each list of children
  // and removing a node needs no renumbering.
  node->siblingRank = ++nextRank;
  node->RefreshActivity();
  if (doomed) {
    // It goes with this node, which is in the graveyard already.
    node->doomed = true;
    node->Expire();
  }
  return node;
}

Component* Node::Attach(std::unique_ptr<Component> added) {
  Component* component = components.emplace_back(std::move(added)).get();
  // Set first, because a created hook may run inside Reconcile.
  component->node = this;
  if (doomed) {
    component->Expire();
  } else {
    Lifecycle::Current().Reconcile({component});
  }
  return component;
}

std::unique_ptr<Node> Node::Release(Node* child) {
  const auto place = std::ranges::find(children, child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> released = std::move(*place);
  children.erase(place);
  return released;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> living;
  for (const auto& child : children) {
    if (!child->doomed) living.push_back(child.get());
  }
  return living;
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> all;
  for (const auto& component : components) all.push_back(component.get());
  return all;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->doomed) continue;
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node* ancestor) const {
  return this == ancestor || (parent && parent->IsInside(ancestor));
}

void Node::SetParent(Node* newParent) {
  if (doomed) return;
  if (!newParent) newParent = Stage::SceneRoot();
  if (newParent->doomed) return Destroy();
  if (newParent->IsInside(this)) return Log::Fault("{} cannot be moved into itself", name);

  if (newParent != parent) {
    // World values are read through the old parent, so this must come before the handover. A world
    // scale of 2 under a parent of scale 4 becomes 0.5; if either axis of the parent's scale is
    // zero, the local scale stays.
    const Vec2 parentScale = newParent->WorldScale();
    if (parentScale.x != 0 && parentScale.y != 0) scale = WorldScale() / parentScale;
    position = newParent->WorldTransform().Unapply(WorldPosition());
    SetRotation(WorldRotation() - newParent->WorldRotation());
  }
  newParent->Adopt(parent->Release(this));
}

void Node::MakePersistent() { SetParent(Stage::PersistentRoot()); }

void Node::Destroy() { Lifecycle::Current().Destroy(this); }

void Node::DestroyAfter(float seconds) {
  After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children) child->CollectSubtree(nodes);
}

void Node::SetActive(bool value) {
  if (active == value || doomed) return;
  active = value;
  RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Component*> affected;
  // This walk only collects. Hooks wait until it is done, since one that changed the tree would
  // upset the loops.
  SpreadActivity(affected);
  if (!affected.empty()) Lifecycle::Current().Reconcile(std::move(affected));
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool on = active && (!parent || parent->activeInTree);
  // If the flag keeps its value, nothing below can change either: a child switched off by itself
  // stays off when its parent comes on. The flag is stored before the children are visited because
  // they read it.
  if (std::exchange(activeInTree, on) == on) return;
  if (on) OnSwitchedOn();
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Send(std::string_view handlerName, const std::any& argument) {
  if (doomed) return;
  bool handled = false;
  for (Component* component : Components()) {
    for (const Handler& handler : component->GetHandlers()) {
      if (handler.name != handlerName || component->IsDestroyed()) continue;
      handled = true;
      RunProtected(handlerName, [&] { handler.call(argument); });
    }
  }
  if (!handled) Log::Fault("Nothing on {} handles {}", name, handlerName);
}

bool Node::HasHandler(std::string_view handlerName) const {
  return std::ranges::any_of(components, [&](const auto& component) {
    return std::ranges::count(component->GetHandlers(), handlerName, &Handler::name) > 0;
  });
}

DrawOrder Node::OrderWithin(DrawOrder parentOrder) const {
  // Layers replace the parent's, orders add: 3 under 5 gives 8.
  return {objectLayer.value_or(parentOrder.objectLayer),
          sortingLayer.value_or(parentOrder.sortingLayer), parentOrder.order + order};
}

DrawOrder Node::WorldOrder() const {
  return OrderWithin(parent ? parent->WorldOrder() : DrawOrder{});
}

bool Node::PrecedesInTree(const Node* other) const {
  const auto depthOf = [](const Node* node) {
    int depth = 0;
    while ((node = node->parent)) ++depth;
    return depth;
  };
  // The deeper node climbs first: at depths 4 and 2, this one goes up two steps. If they then
  // meet, the shallower is the ancestor and comes first; otherwise both climb until they share a
  // parent.
  const int extraDepth = depthOf(this) - depthOf(other);
  const Node* mine = this;
  for (int i = 0; i < extraDepth; ++i) mine = mine->parent;
  for (int i = 0; i > extraDepth; --i) other = other->parent;
  if (mine == other) return extraDepth < 0;

  while (mine->parent != other->parent) {
    mine = mine->parent;
    other = other->parent;
  }
  return mine->siblingRank < other->siblingRank;
}

}  // namespace sb
