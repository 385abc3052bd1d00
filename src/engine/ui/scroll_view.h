// A clipped window onto a longer list or grid, moved by the wheel or by a drag that coasts on.
// Rows keep their own colliders: they get every press, and a click unless the press scrolled.
#pragma once

#include <string>

#include "engine/input/receivers.h"
#include "engine/scene/node.h"

namespace sb {

enum class Axis { Vertical, Horizontal };

class ScrollView : public DragReceiver {
 public:
  // A node centred on the window, with its clip, its collider and an empty `content`.
  static ScrollView* Build(Node* parent, std::string name, Vec2 size, Axis axis = Axis::Vertical);

  // The parent of the rows. Its origin is the middle of the list's top edge, so rows lie at
  // negative y; in a horizontal view it is the middle of the left edge.
  Node* content = nullptr;
  // Optional: a child of this node, which travels from end to end of the window and is hidden when
  // everything fits.
  Node* thumb = nullptr;
  float thumbLength = 0.8f;
  // Whether the player can scroll.
  bool scrollEnabled = true;

  Vec2 Size() const { return size; }
  float ContentLength() const { return contentLength; }
  void SetContentLength(float length);

  // Puts the switched-on children of `content` into cells, in reading order (in a horizontal view,
  // column by column), and sets the content's length to match. Call it after changing the rows.
  void Arrange(Vec2 cellSize, int cellsAcross = 1);

  // How much of the list has passed the top (or left) edge: from 0 to MaxOffset.
  float Offset() const { return offset; }
  float MaxOffset() const;
  void SetOffset(float value);
  void ScrollTo(float target, float seconds);
  // Brings a row as near to the middle of the window as the list's ends allow.
  void CentreOn(const Node* row, float seconds = 0);

  bool WantsDrag(Vec2 pressPoint, Vec2 point) const override;
  void OnDragBegin(Vec2 point) override;
  void OnDragMove(Vec2 point) override;
  void OnDragEnd() override;
  void OnWheel(float notches) override;

 private:
  void OnCreated() override { Place(offset); }

  // The way in which the content moves as the offset grows.
  Vec2 Forward() const { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  float WindowLength() const { return axis == Axis::Vertical ? size.y : size.x; }
  float Along(Vec2 worldPoint) const;
  void Place(float value);

  Vec2 size{0, 0};
  Axis axis = Axis::Vertical;
  float contentLength = 0;
  float offset = 0;

  float lastDragPlace = 0;
  float dragSpeed = 0;
  Tween glide;
  float glideTarget = 0;
};

}  // namespace sb
