// A thing in the scene's tree, with a pose, children and components. Sprite, Text and Particles
// are the nodes that draw. World units; the origin is the centre of the view and y points up.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enums.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/tween.h"

namespace sb {

class Canvas;

// Back to front.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Background, Elements, Hand, GameFX, Interface, Popup, Overlay)

inline constexpr int kDefaultLayer = 0;
inline constexpr int kShadeLayer = 10;
inline constexpr int kAboveShadeLayer = 20;
inline constexpr int kTopLayer = 30;  // The spinner and the fade between scenes.

// Drawing and hit tests go by this, and between equals by tree order: later is on top.
struct DrawOrder {
  int objectLayer = kDefaultLayer;
  SortingLayer sortingLayer = SortingLayer::Elements;
  int order = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

// Holds back the hooks of new components until the outermost scope ends, so that they find their
// fields wired. A scene is built inside one; every template opens its own:
//
//   Toast* BuildToast(Node* parent) {
//     BuildScope scope;
//     auto* toast = parent->AddChild("Toast")->Add<Toast>();
//     toast->label = ...;
//     return toast;
//   }
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

class Node : public Object {
 public:
  std::string name;

  // The tree.

  template <std::derived_from<Node> T = Node, class... Args>
  T* AddChild(std::string childName, Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    child->name = std::move(childName);
    return static_cast<T*>(Adopt(std::move(child)));
  }

  Node* Parent() const { return parent; }
  // A copy, so the loop over it may add, move and destroy.
  std::vector<Node*> Children() const;
  // The first of that name below this node, in tree order, switched on or not.
  Node* Find(std::string_view descendantName) const;
  bool IsInside(const Node* ancestor) const;
  // Keeps the world pose; the node becomes the last child.
  void SetParent(Node* newParent);
  // The node outlives the scene from now on.
  void MakePersistent();

  // At once: hooks run, Refs empty, routines and tweens end. Plain pointers last out the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  void SetActive(bool active);
  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }

  // Components. Outside a BuildScope a new one gets its created hook before Add returns.

  template <std::derived_from<Component> T, class... Args>
  T* Add(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }

  std::vector<Component*> Components() const;

  // Calls the handler of that name on each component that has one. It is a fault if none has.
  void Send(std::string_view handler, const std::any& argument = {});
  bool HasHandler(std::string_view handler) const;

  // The pose, in the parent's space unless it says World. Angles are degrees, anticlockwise.

  Vec2 LocalPosition() const { return position; }
  void SetLocalPosition(Vec2 value) { position = value; }
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 value);

  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float value) { scale = Vec2(value); }
  Vec2 WorldScale() const;

  float Rotation() const { return rotation; }
  void SetRotation(float degrees);
  float WorldRotation() const;

  // About the vertical axis: at 90 a card is edge-on.
  float Turn() const { return turn; }
  void SetTurn(float degrees);

  Transform LocalTransform() const;
  Transform WorldTransform() const;

  // The look, which passes down the tree.

  // Multiplies the alpha of this node and of everything below it.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  // Both layers are the parent's until they are set.
  void SetObjectLayer(int layer) { objectLayer = layer; }
  void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
  // Adds to the parent's order, so one call re-sorts a whole card.
  int Order() const { return order; }
  void SetOrder(int value) { order = value; }
  DrawOrder WorldOrder() const;
  DrawOrder OrderWithin(DrawOrder parentOrder) const;
  bool PrecedesInTree(const Node* other) const;

  // What lies outside this rectangle of the node's own space is neither drawn nor hit.
  const std::optional<Rect>& Clip() const { return clip; }
  void SetClip(std::optional<Rect> area) { clip = area; }

  // Tweens.

  Tween MoveTo(Vec2 worldPosition, float seconds);
  Tween MoveXTo(float worldX, float seconds);
  Tween MoveYTo(float worldY, float seconds);
  Tween MoveLocalTo(Vec2 localPosition, float seconds);
  Tween MoveLocalXTo(float x, float seconds);
  Tween MoveLocalYTo(float y, float seconds);
  // On a smooth curve from where it is through the world points, at an even pace.
  Tween MoveAlong(std::vector<Vec2> worldPoints, float seconds);
  Tween ScaleTo(Vec2 target, float seconds);
  Tween ScaleTo(float target, float seconds) { return ScaleTo(Vec2(target), seconds); }
  // The shortest way round.
  Tween RotateTo(float degrees, float seconds);
  // Any number of turns.
  Tween RotateBy(float degrees, float seconds);
  Tween TurnTo(float degrees, float seconds);
  Tween FadeTo(float targetAlpha, float seconds);
  // A kick that swings back and forth and dies away where it began. `swings` counts the strokes
  // either way; `elasticity` is how far each stroke back reaches beyond the start, as a share of
  // the kick: 0 only returns to it.
  Tween PunchPosition(Vec2 offset, float seconds, int swings = 4, float elasticity = 1);
  Tween PunchScale(Vec2 growth, float seconds, int swings = 4, float elasticity = 1);
  Tween PunchRotation(float degrees, float seconds, int swings = 4, float elasticity = 1);
  // Random jolts that die away where they began.
  Tween ShakePosition(Vec2 strength, float seconds, int jolts = 10);
  Tween ShakeRotation(float degrees, float seconds, int jolts = 10);

  // For the renderer.

  virtual void Draw(Canvas& /*canvas*/) {}
  // Includes those destroyed in this frame, which are switched off.
  const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children; }

 private:
  friend class Lifecycle;
  friend class Stage;

  // Each time it comes back on. It must not change the tree.
  virtual void OnSwitchedOn() {}

  Node* Adopt(std::unique_ptr<Node> child);
  Component* Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Release(Node* child);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void CollectSubtree(std::vector<Node*>& nodes);

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::uint64_t siblingRank = 0;
  bool active = true;
  bool activeInTree = true;
  bool doomed = false;

  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float turn = 0;
  Vec2 heading{1, 0};        // Cosine and sine of the rotation.
  float foreshortening = 1;  // Cosine of the turn.

  float alpha = 1;
  std::optional<int> objectLayer;
  std::optional<SortingLayer> sortingLayer;
  int order = 0;
  std::optional<Rect> clip;
};

}  // namespace sb
