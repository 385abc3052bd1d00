/*
 * Turns a node's local pose into world values by climbing through its parents, and world positions
 * back into local ones. The setters store cosines and sines along with the angles, so
 * LocalTransform needs no trigonometry.
 */
#include <glm/trigonometric.hpp>

#include "engine/scene/node.h"

namespace sb {

Vec2 Node::WorldPosition() const {
  Vec2 point = position;
  for (const Node* node = parent; node; node = node->parent) {
    point = node->LocalTransform().Apply(point);
  }
  return point;
}

void Node::SetWorldPosition(Vec2 value) {
  position = parent ? parent->WorldTransform().Unapply(value) : value;
}

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Node::SetRotation(float degrees) {
  rotation = degrees;
  heading = {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Node::WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }

void Node::SetTurn(float degrees) {
  turn = degrees;
  foreshortening = std::cos(glm::radians(degrees));
}

Transform Node::LocalTransform() const {
  // The turn narrows only the x axis: at 60 degrees the width halves, and past 90 it is mirrored.
  return {heading * (scale.x * foreshortening), Vec2(-heading.y, heading.x) * scale.y, position};
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

}  // namespace sb
