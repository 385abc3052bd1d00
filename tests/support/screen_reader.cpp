/*
 * Walks the tree of the current stage and answers what is switched on, where it lies and which
 * text can be seen. NodesAt, SwitchedOnColliders and VisibleTexts share the walk of
 * VisitSwitchedOn and differ in their filter, while DescribeTree recurses by itself because it
 * needs the depth. Nothing is cached: a call reads the tree as it stands, and the plain pointers
 * it returns do not keep their nodes alive.
 */
#include "support/screen_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/core/demangle.hpp>

#include "engine/engine.h"

namespace sb {
namespace {

constexpr float kLeastVisibleAlpha = 0.05f;

// Parents come before their children. A child that is off hides its whole subtree, and `parent`
// itself is neither tested nor visited.
template <class Visit>
void VisitSwitchedOn(const Node* parent, const Visit& visit) {
  for (const auto& child : parent->RawChildren()) {
    if (!child->IsActive()) continue;
    visit(child.get());
    VisitSwitchedOn(child.get(), visit);
  }
}

// Matches from the last name backwards: for "Settings/Close" the node must be called Close, and
// some ancestor must then match "Settings". Nodes in between are skipped, so Settings/Panel/Close
// matches too.
bool HasPath(const Node* node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return node->name == path;
  if (node->name != path.substr(slash + 1)) return false;
  while ((node = node->Parent())) {
    if (HasPath(node, path.substr(0, slash))) return true;
  }
  return false;
}

// Alphas multiply up to the root: 0.2 under a parent of 0.2 gives 0.04, which counts as invisible.
float WorldAlpha(const Node* node) { return node ? node->Alpha() * WorldAlpha(node->Parent()) : 1; }

bool IsVisible(const Text& text) {
  // Just inside the anchor, which for an aligned text may lie on the very edge of a clip.
  const Transform transform = text.WorldTransform();
  // Two opposite nudges, because the anchor may sit on either side of a clip; where one falls
  // outside the edge, the other falls inside.
  const auto inSight = [&](Vec2 nudge) { return IsInSight(&text, transform.Apply(nudge)); };
  return !text.GetText().empty() && !transform.IsFlat() &&
         WorldAlpha(&text) * text.Tint().a > kLeastVisibleAlpha &&
         (inSight({0.01f, -0.01f}) || inSight({-0.01f, 0.01f}));
}

std::size_t TagLengthAt(std::string_view text) {
  for (std::string_view tag : {"<b>", "</b>", "<i>", "</i>", "<color=", "</color>"}) {
    // "<color=red>" gives 11. Without a closing bracket, find returns npos and adding 1 wraps to
    // 0, so the text counts as no tag and is shown.
    if (text.starts_with(tag)) return text.find('>') + 1;
  }
  return 0;
}

std::string TypeName(const Component& component) {
  const std::string name = boost::core::demangle(typeid(component).name());
  // Drops the namespace; a name without a colon stays whole, since npos + 1 is 0.
  return name.substr(name.rfind(':') + 1);
}

std::string Describe(const Node* node) {
  const Vec2 place = node->WorldPosition();
  std::string line = fmt::format("{} ({:.2f}, {:.2f})", node->name, place.x, place.y);
  if (node->Scale() != Vec2(1)) line += fmt::format(" scale {:.2f}", node->Scale().x);
  if (node->Alpha() != 1) line += fmt::format(" alpha {:.2f}", node->Alpha());
  if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
    line += fmt::format(" <{}>", sprite->GetPicture().Name());
  }
  // Quoted and escaped, so a text with a line break still takes one line.
  if (auto* text = dynamic_cast<const Text*>(node)) line += fmt::format(" {:?}", text->GetText());
  for (Component* component : node->Components()) line += " [" + TypeName(*component) + "]";
  return line;
}

void AppendTree(std::string& lines, const Node* node, int depth) {
  lines += std::string(2 * depth, ' ') + Describe(node) + '\n';
  for (Node* child : node->Children()) {
    if (child->IsActive()) AppendTree(lines, child, depth + 1);
  }
}

}  // namespace

std::vector<Node*> NodesAt(std::string_view path) {
  std::vector<Node*> found;
  VisitSwitchedOn(Stage::Current().World(), [&](Node* node) {
    if (HasPath(node, path)) found.push_back(node);
  });
  return found;
}

std::string PathOf(const Node* node) {
  const Node* parent = node->Parent();
  // Leaves out the root: Close in Menu under the world gives "Menu/Close". The root alone gives
  // its own name.
  return parent && parent->Parent() ? PathOf(parent) + '/' + node->name : node->name;
}

std::vector<Collider*> SwitchedOnColliders() {
  std::vector<Collider*> colliders;
  VisitSwitchedOn(Stage::Current().World(), [&](Node* node) {
    if (auto* collider = node->Get<Collider>()) colliders.push_back(collider);
  });
  return colliders;
}

bool IsInSight(const Node* node, Vec2 worldPoint) {
  for (; node; node = node->Parent()) {
    const std::optional<Rect>& clip = node->Clip();
    // A clip is measured in the space of the node that has it, so the world point is taken back
    // into that space first.
    if (clip && !clip->Contains(node->WorldTransform().Unapply(worldPoint))) return false;
  }
  return Screen::View().Contains(worldPoint - Stage::MainCamera()->WorldPosition());
}

std::vector<Text*> VisibleTexts() {
  std::vector<Text*> texts;
  VisitSwitchedOn(Stage::Current().World(), [&](Node* node) {
    if (auto* text = dynamic_cast<Text*>(node); text && IsVisible(*text)) texts.push_back(text);
  });
  return texts;
}

std::string WithoutMarkup(const Text& text) {
  std::string shown;
  for (std::string_view rest = text.GetText(); !rest.empty();) {
    const std::size_t tagLength = TagLengthAt(rest);
    if (tagLength == 0) shown += rest.front();
    // Plain characters advance by one, so the loop ends even where no tag is found.
    rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
  }
  return shown;
}

std::string DescribeTree(const Node* root) {
  std::string lines;
  AppendTree(lines, root, 0);
  return lines;
}

}  // namespace sb
