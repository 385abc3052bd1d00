/*
 * Drives the pointer through a rig and compares, frame by frame, the hooks that probes on
 * colliders receive. Tests queue moves, presses and releases on rig.input; nothing happens until a
 * step takes them, at most one press or release to a frame, and NextFrame returns the lines of
 * that one step. A catcher stands before the colliders and can take a press, which then reaches
 * neither them nor Input.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/engine_rig.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}

  void Note(const std::string& event) {
    // The line is written first, as Destroy ends the node whose name it holds; an empty destroyOn
    // matches no event.
    trace.push_back(node->name + " " + event);
    if (event == destroyOn) node->Destroy();
  }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerLeave() override { Note("leave"); }
  void OnPointerPress() override { Note("press"); }
  void OnPointerDrag() override { Note("drag"); }
  void OnPointerReleaseOver() override { Note("click"); }
  void OnPointerRelease() override { Note("release"); }

  Trace& trace;
  std::string destroyOn;
};

struct Catcher : PressCatcher {
  bool WantsPress(Vec2 point, const Collider* hit) const override {
    // Presses left of x = 0 are wanted unless the node named above is hit there, which lets a test
    // choose by place.
    return wants && point.x < 0 && (!hit || hit->node->name != "above");
  }
  void OnPressCaught() override { ++caught; }

  bool wants = true;
  int caught = 0;
};

class PointerTest : public testing::Test {
 protected:
  Node* AddBox(std::string name, Vec2 position = {}, Node* parent = Stage::SceneRoot()) {
    Node* box = parent->AddChild(std::move(name));
    box->SetLocalPosition(position);
    box->Add<Collider>(Vec2(2, 1));
    box->Add<Probe>(trace);
    return box;
  }
  static std::string HitAt(Vec2 point) {
    const Collider* hit = Collider::TopmostAt(point);
    return hit ? hit->node->name : "nothing";
  }
  void QueueMove(Vec2 point) { rig.input.MovePointer(Screen::WorldToWindow(point)); }
  Trace NextFrame() {
    trace.clear();
    rig.Step();
    return trace;
  }

  // Stands before the rig so that it is destroyed after it: the probes in the rig's scene hold a
  // reference to it.
  Trace trace;
  EngineRig rig;
};

TEST_F(PointerTest, HitOrderIsLayerThenSortingLayerThenOrderThenTree) {
  Node* layer = AddBox("layer");
  Node* sorting = AddBox("sorting");
  Node* order = AddBox("order");
  AddBox("earlier");
  Node* later = AddBox("later");
  layer->SetObjectLayer(kAboveShadeLayer);
  sorting->SetSortingLayer(SortingLayer::Popup);
  order->SetOrder(100);

  // Five boxes share one place, and the leader is taken out in a different way each time: switched
  // off, collider disabled, destroyed, scaled to nothing.
  EXPECT_EQ(HitAt({}), "layer");
  layer->SetActive(false);
  EXPECT_EQ(HitAt({}), "sorting");
  sorting->Get<Collider>()->enabled = false;
  EXPECT_EQ(HitAt({}), "order");
  order->Destroy();
  EXPECT_EQ(HitAt({}), "later");
  later->SetScale(0);
  EXPECT_EQ(HitAt({}), "earlier");
}

TEST_F(PointerTest, BoxesFollowScaleRotationAndClip) {
  Node* parent = rig.Root()->AddChild("parent");
  parent->SetScale(2);
  // In the world the box is centred at (2, 0) and, turned and doubled, 2 wide and 4 high: x from 1
  // to 3, y from -2 to 2. The clip set below cuts that to y from -1 to 1.
  AddBox("box", {1, 0}, parent)->SetRotation(90);
  EXPECT_EQ(HitAt({2, 1.9f}), "box");
  EXPECT_EQ(HitAt({3.1f, 0}), "nothing");

  parent->SetClip(Rect{{0, 0}, {4, 1}});
  EXPECT_EQ(HitAt({2, 1.9f}), "nothing");
  EXPECT_EQ(HitAt({2, 0.9f}), "box");
}

TEST_F(PointerTest, EventsQuickerThanAFrameAreSpreadOverFrames) {
  AddBox("a");
  AddBox("b", {4, 0});
  // Seven entries take six frames: the first move shares a frame with its press, and the others
  // come one to a frame.
  QueueMove({0, 0});
  rig.input.PressPointer();
  rig.input.ReleasePointer();
  rig.input.PressPointer();
  QueueMove({4, 0});
  rig.input.ReleasePointer();
  rig.input.WithdrawPointer();

  EXPECT_THAT(NextFrame(), ElementsAre("a enter", "a press"));
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  EXPECT_THAT(NextFrame(), ElementsAre("a click", "a release"));
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
  EXPECT_THAT(NextFrame(), ElementsAre("a press"));
  // The press belongs to a until it ends, so a is dragged while b is entered, and the release over
  // b is no click.
  EXPECT_THAT(NextFrame(), ElementsAre("a leave", "b enter", "a drag"));
  EXPECT_THAT(NextFrame(), ElementsAre("a release"));
  EXPECT_THAT(NextFrame(), ElementsAre("b leave"));
}

TEST_F(PointerTest, APressThatACatcherTakesIsHiddenToTheEnd) {
  AddBox("under", {-1, 0});
  AddBox("above", {-4, 0});
  auto* catcher = Stage::SceneRoot()->AddChild("Catcher")->Add<Catcher>();
  QueueMove({-1, 0});
  rig.input.PressPointer();
  QueueMove({-1.2f, 0});
  rig.input.ReleasePointer();

  // A pointer where a catcher wants the press is on the catcher: what lies under it is not hovered.
  EXPECT_THAT(NextFrame(), IsEmpty());
  EXPECT_FALSE(Input::PointerPressed() || Input::PointerHeld());
  EXPECT_THAT(NextFrame(), IsEmpty());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_THAT(NextFrame(), IsEmpty());
  EXPECT_FALSE(Input::PointerReleased());
  EXPECT_EQ(catcher->caught, 1);

  // Where it does not want the press, or when it wants none, the press goes on as ever.
  rig.Tap(Vec2(-4, 0));
  catcher->wants = false;
  rig.Press(Vec2(-1, 0));
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  EXPECT_THAT(trace, ElementsAre("above enter", "above press", "above click", "above release",
                                 "above leave", "under enter", "under press"));
  EXPECT_EQ(catcher->caught, 1);
}

// Once the catcher no longer lies over a pointer at rest, the collider under it is entered.
TEST_F(PointerTest, AColliderUnderACatcherIsHoveredOnceTheCatcherGoes) {
  AddBox("under", {-1, 0});
  auto* catcher = Stage::SceneRoot()->AddChild("Catcher")->Add<Catcher>();
  QueueMove({-1, 0});
  EXPECT_THAT(NextFrame(), IsEmpty());
  EXPECT_THAT(NextFrame(), IsEmpty());
  catcher->wants = false;
  EXPECT_THAT(NextFrame(), ElementsAre("under enter"));
  // Hover is worked out anew although the pointer rests: the catcher's change alone enters the
  // collider.
  EXPECT_FALSE(Input::PointerMoved());
  catcher->wants = true;
  EXPECT_THAT(NextFrame(), ElementsAre("under leave"));
}

TEST_F(PointerTest, TwoPressesOfOneKeyTakeTwoFrames) {
  rig.input.PressKey(Key::Back);
  rig.input.PressKey(Key::Back);
  for (bool expected : {true, true, false}) {
    rig.Step();
    EXPECT_EQ(Input::BackPressed(), expected);
  }
}

TEST_F(PointerTest, NeitherACancelNorAColliderSwitchedOffClicks) {
  Node* box = AddBox("a");
  rig.Press(box);
  rig.input.CancelPointer();
  // The cancel has already ended the press, so this release brings no event in the second frame.
  rig.input.ReleasePointer();
  EXPECT_THAT(NextFrame(), ElementsAre("a release"));
  EXPECT_THAT(NextFrame(), IsEmpty());

  rig.Press(box);
  box->SetActive(false);
  EXPECT_THAT(NextFrame(), ElementsAre("a leave"));
  rig.input.ReleasePointer();
  EXPECT_THAT(NextFrame(), ElementsAre("a release"));
}

TEST_F(PointerTest, ANodeMayDestroyItselfInAnyHook) {
  for (const char* event : {"enter", "press", "drag", "click", "release", "leave"}) {
    // The last box destroyed itself, so a new one is needed; its event being the last line shows
    // that no hook came after Destroy.
    AddBox("a")->Get<Probe>()->destroyOn = event;
    rig.Hold(Vec2(0, 0), 0.1);
    rig.Hover(Vec2(5, 0));
    EXPECT_EQ(trace.back(), std::string("a ") + event);
  }
}

TEST_F(PointerTest, TheRigRefusesATargetThatIsCovered) {
  AddBox("Button");
  // Added later at the same place, Shade is topmost, and the rig throws instead of pressing the
  // wrong node.
  AddBox("Shade");
  EXPECT_THAT([&] { rig.Tap("Button"); },
              testing::ThrowsMessage<RigError>(testing::HasSubstr("covered by Scene/Shade")));
}

}  // namespace
}  // namespace sb
