// Something that a player can point at:
//
//   "Settings/Close"    a node, by its name or by a path of names
//   Label("Play")       the control that shows this text
//   card->node, card    that node, or the node of that component
//   Vec2(0, -2)         a point of the world, whatever is there
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

struct Label {
  explicit Label(std::string text) : text(std::move(text)) {}
  std::string text;
};

class Target {
 public:
  Target(const char* path) : what(std::string(path)) {}
  Target(std::string path) : what(std::move(path)) {}
  Target(Label label) : what(std::move(label)) {}
  Target(Node* node) : what(Ref<Node>(node)) {}
  Target(Component* component) : Target(component ? component->node : nullptr) {}
  template <class T>
  Target(const Ref<T>& object) : Target(object.Get()) {}
  Target(Vec2 worldPoint) : what(worldPoint) {}

  // The switched-on nodes that it may mean.
  std::vector<Node*> Nodes() const;
  // A point at which a press now reaches its collider: the node's own, else one below it, else the
  // nearest above it. Empty when that is off, covered, clipped away or out of the view.
  std::optional<Vec2> HittablePoint() const;
  // Where it is, hittable or not.
  std::optional<Vec2> Place() const;

  std::string Describe() const;
  std::string WhyNotHittable() const;

 private:
  std::variant<std::string, Label, Ref<Node>, Vec2> what;
};

}  // namespace sb
