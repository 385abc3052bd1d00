// An animated hand that shows the player what to do, over and over until it is stopped.
#pragma once

#include <array>
#include <vector>

#include <boost/describe/enum.hpp>

#include "base/math.h"
#include "engine/asset_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace sb {

class Sprite;

enum class TutorialPointerActions { clickInPosition = 0, clickAndHold = 1, clickAndDrag = 2 };
BOOST_DESCRIBE_ENUM(TutorialPointerActions, clickInPosition, clickAndHold, clickAndDrag)

// The side of the point that the hand comes from.
enum class PointerRelativePos { right = 0, left = 1 };
BOOST_DESCRIBE_ENUM(PointerRelativePos, right, left)

class TutorialPointer : public Component {
 public:
  struct Gesture {
    TutorialPointerActions action = TutorialPointerActions::clickInPosition;
    Vec2 startPos{0, 0};
    Vec2 endPos{0, 0};  // Of a drag.
    PointerRelativePos orientation = PointerRelativePos::right;
    // Of the ring that each press sets off, where there is little room around the point.
    float tapScale = 1;
  };

  Node* pointer = nullptr;
  Sprite* glove = nullptr;  // The picture of the hand, on `pointer`.
  Node* bgLight = nullptr;
  Effect clickAnim;
  float waitBeforeClick = 0.8f;
  float waitAfterClick = 0.8f;
  // From the point that is pressed to the middle of the hand.
  float xOffset = 1;
  float yOffset = -0.9f;
  float clickScaleFactor = 0.7f;
  float moveDuration = 1.5f;

  // Replaces whatever it was showing.
  void StartPointer(TutorialPointerActions pointerAction, Vec2 startPos, Vec2 endPos,
                    PointerRelativePos pointerOrientation, float tapScale = 1);
  void StopAnim();
  // While the player makes the move that it shows, it waits out of sight, and then starts over.
  void Hold(bool value);
  // Also while it is held.
  bool activeAnim() const { return loop.IsRunning(); }
  const Gesture& CurrentGesture() const { return gesture; }

  // A turned box in the world, by its corners.
  using Corners = sb::Corners;
  // Where the finger and the palm of the hand lie while it rests on a point and while it presses
  // it, by the outline of its picture.
  std::vector<Corners> ShapeAt(Vec2 point, PointerRelativePos orientation) const;
  // How far from the point pressed the ring of a press reaches, at its largest, at scale 1.
  float TapReach() const;

 private:
  void OnDisabled() override { StopAnim(); }

  Routine Repeat();
  Routine ClickInPosition();
  Routine ClickAndHold();
  Routine ClickAndDrag();
  void ShowStartingPointer();
  void ShowClickedPointer();
  void ShowTap();
  float Mirror() const { return MirrorOf(gesture.orientation); }
  static float MirrorOf(PointerRelativePos orientation) {
    return orientation == PointerRelativePos::left ? -1 : 1;
  }
  Vec2 HandPoint(Vec2 point) const { return HandPoint(point, gesture.orientation); }
  Vec2 HandPoint(Vec2 point, PointerRelativePos orientation) const {
    return point + Vec2(MirrorOf(orientation) * xOffset, yOffset);
  }

  Gesture gesture;
  RoutineHandle loop;
  bool held = false;
};

// Above the shade and below the popups.
TutorialPointer* BuildTutorialPointer(Node* parent);

}  // namespace sb
