/*
 * Slides content behind a fixed window. The offset is written in Place alone, which clamps it and
 * positions the content and the thumb to match. Drags and SetOffset place it at once, while the
 * wheel and the coast after a drag go through ScrollTo and its tween. SetOffset, ScrollTo and
 * OnDragBegin kill a running glide first, or it would go on pulling the offset its own way.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/scene/game_time.h"

namespace sb {
namespace {

constexpr float kDragThreshold = 0.15f;
constexpr float kWheelStep = 0.9f;
constexpr float kWheelSeconds = 0.18f;
constexpr float kCoastSeconds = 0.9f;
constexpr float kLeastCoastSpeed = 1;
// The speed at release is the average of about this long.
constexpr float kSpeedMemorySeconds = 0.05f;

}  // namespace

ScrollView* ScrollView::Build(Node* parent, std::string name, Vec2 size, Axis axis) {
  BuildScope scope;
  Node* window = parent->AddChild(std::move(name));
  window->SetClip(Rect{{0, 0}, size});
  window->Add<Collider>(size);
  auto* view = window->Add<ScrollView>();
  view->size = size;
  view->axis = axis;
  view->content = window->AddChild("Content");
  view->Place(0);
  return view;
}

void ScrollView::SetContentLength(float length) {
  contentLength = length;
  // Clamps the old offset again, so a list that has become shorter is drawn back to its new end.
  Place(offset);
}

void ScrollView::Arrange(Vec2 cellSize, int cellsAcross) {
  const bool vertical = axis == Axis::Vertical;
  int count = 0;
  for (Node* cell : content->Children()) {
    if (!cell->IsActive()) continue;
    const int line = count / cellsAcross;
    const float along = line + 0.5f;
    const float across = count % cellsAcross - (cellsAcross - 1) / 2.0f;
    cell->SetLocalPosition((vertical ? Vec2(across, -along) : Vec2(along, -across)) * cellSize);
    ++count;
  }
  // Rounds up: seven cells, three across, need (7 + 2) / 3 = 3 lines.
  const int lines = (count + cellsAcross - 1) / cellsAcross;
  SetContentLength(lines * (vertical ? cellSize.y : cellSize.x));
}

float ScrollView::MaxOffset() const { return std::max(0.0f, contentLength - WindowLength()); }

void ScrollView::SetOffset(float value) {
  glide.Kill();
  Place(value);
}

void ScrollView::ScrollTo(float target, float seconds) {
  if (seconds <= 0) return SetOffset(target);
  glide.Kill();
  glideTarget = std::clamp(target, 0.0f, MaxOffset());
  glide = Tween::Number(this, offset, glideTarget, seconds, [this](float value) { Place(value); });
  glide.Ease(Ease::OutCubic);
}

void ScrollView::CentreOn(const Node* row, float seconds) {
  // By local poses, because a list is often filled while its popup is still scaled to nothing.
  Vec2 place{0, 0};
  for (; row && row != content; row = row->Parent()) place = row->LocalTransform().Apply(place);
  // A row at y = -3 in a window 4 high gives 3 - 2 = 1.
  ScrollTo(-glm::dot(place, Forward()) - WindowLength() / 2, seconds);
}

bool ScrollView::WantsDrag(Vec2 pressPoint, Vec2 point) const {
  if (!scrollEnabled || MaxOffset() == 0) return false;
  const Vec2 travel = glm::abs(point - pressPoint);
  const float along = glm::dot(travel, glm::abs(Forward()));
  const float across = travel.x + travel.y - along;
  return along > kDragThreshold && along > across;
}

void ScrollView::OnDragBegin(Vec2 point) {
  glide.Kill();
  lastDragPlace = Along(point);
  dragSpeed = 0;
}

void ScrollView::OnDragMove(Vec2 point) {
  const float place = Along(point);
  const float step = scrollEnabled ? place - lastDragPlace : 0;
  // Kept up to date even while scrolling is off, so the content does not jump when it is allowed
  // again.
  lastDragPlace = place;
  Place(offset + step);
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    // The old speed fades with time, not with the number of frames: after 0.05 seconds it still
    // weighs about 0.37.
    dragSpeed = Lerp(step / seconds, dragSpeed, std::exp(-seconds / kSpeedMemorySeconds));
  }
}

void ScrollView::OnDragEnd() {
  if (std::abs(dragSpeed) < kLeastCoastSpeed) return;
  // An out-cubic curve sets off at three times its average speed.
  const float target = std::clamp(offset + dragSpeed * kCoastSeconds / 3, 0.0f, MaxOffset());
  // At speed 6 the coast covers 1.8 in 0.9 seconds. With only 0.6 left it takes 3 * 0.6 / 6 = 0.3
  // seconds, and so still sets off at the drag's speed.
  ScrollTo(target, 3 * (target - offset) / dragSpeed);
}

void ScrollView::OnWheel(float notches) {
  if (!scrollEnabled) return;
  // Counts from the glide's target, so quick notches add up: two of -1 from offset 0 aim at 1.8,
  // if the list is long enough.
  ScrollTo((glide.IsActive() ? glideTarget : offset) - notches * kWheelStep, kWheelSeconds);
}

float ScrollView::Along(Vec2 worldPoint) const {
  return glm::dot(node->WorldTransform().Unapply(worldPoint), Forward());
}

void ScrollView::Place(float value) {
  offset = std::clamp(value, 0.0f, MaxOffset());
  content->SetLocalPosition(Forward() * (WindowLength() / 2 + offset));
  if (!thumb) return;
  thumb->SetActive(MaxOffset() > 0);
  if (MaxOffset() == 0) return;
  // For a window of 4 and a thumb of 0.8 this runs from 1.6 at the start to -1.6 at MaxOffset.
  const float travel = (WindowLength() - thumbLength) * (0.5f - offset / MaxOffset());
  const Vec2 sideways = thumb->LocalPosition() * (1.0f - glm::abs(Forward()));
  thumb->SetLocalPosition(sideways + Forward() * travel);
}

}  // namespace sb
