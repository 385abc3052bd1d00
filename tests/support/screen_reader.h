// What the screen shows, read from the scene's tree without drawing it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace sb {

class Collider;
class Text;

// The switched-on nodes that a path such as "Settings/Close" names, in tree order. Each name lies
// anywhere below the one before.
std::vector<Node*> NodesAt(std::string_view path);
std::string PathOf(const Node* node);
// In tree order, whether or not a press can reach them.
std::vector<Collider*> SwitchedOnColliders();

// Within the view and within every clip around the node.
bool IsInSight(const Node* node, Vec2 worldPoint);
// Not empty, switched on, not transparent and in sight; something else may be drawn over it.
std::vector<Text*> VisibleTexts();
std::string WithoutMarkup(const Text& text);

// A line for each switched-on node from `root` down: name, place, picture, text and components.
std::string DescribeTree(const Node* root);

}  // namespace sb
