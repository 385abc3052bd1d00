// Run under the address sanitizer, these show that work whose owner is gone touches nothing.
#include "engine/scene/stepped_stage.h"
#include "support/log_capture.h"

namespace sb {
namespace {

// Every kind of work calls Touch over and over; one of the calls may end the owner.
struct Worker : Component {
  std::function<void()> onTouch;
  // The number lives on the heap, so a touch after the worker is freed is a use of freed memory
  // that the sanitizer reports.
  std::vector<int> memory{1};

  void Touch() {
    // The write comes before onTouch, which may destroy the worker's node; no member is used after
    // that call.
    ++memory[0];
    onTouch();
  }
  Routine Part() {
    Touch();
    co_await NextFrame();
    Touch();
  }
  // One round touches five times: twice in the awaited part, twice in the part started as a
  // routine of its own, and once after the tween.
  Routine Whole() {
    for (;;) {
      co_await Part();
      co_await Start(Part());
      co_await node->MoveTo({1, 1}, 0.03f);
      Touch();
    }
  }
};

using Work = std::function<void(Worker* worker, Node* bystander)>;

const std::pair<const char*, Work> kWork[] = {
    {"routine", [](Worker* w, Node*) { w->Start(w->Whole()); }},
    {"routine started by another", [](Worker* w, Node* other) { other->Start(w->Whole()); }},
    {"timer", [](Worker* w, Node*) { w->Every("tick", 0, 0.02f, [w] { w->Touch(); }); }},
    {"tween step", [](Worker* w, Node*) { Tween::Number(w, 0, 1, 9, [w](float) { w->Touch(); }); }},
    {"own tween's callback",
     [](Worker* w, Node*) { w->node->FadeTo(0, 0.02f).Loops(kForever).OnLoop(w, &Worker::Touch); }},
    {"other tween's callback",
     [](Worker* w, Node* other) {
       other->FadeTo(0, 0.02f).Loops(kForever).OnLoop(w, &Worker::Touch);
     }},
    {"guarded callback",
     [](Worker* w, Node* other) { other->Every("answer", 0, 0, Guarded(w, &Worker::Touch)); }},
};

class Lifetime : public SteppedStage {
 protected:
  enum class End { FromInside, FromOutside, SceneLeft };

  void EndOwnerDuringWork(const Work& work, End how, int when) {
    // The bystander hangs under the persistent root, so that it outlives a scene change and its
    // timers and tweens still run when the worker is gone.
    Node* bystander = Stage::PersistentRoot()->AddChild("bystander");
    const Ref<Worker> worker = NewNode()->Add<Worker>();
    int touches = 0;
    worker->onTouch = [&] {
      if (++touches != when) return;
      if (how == End::FromInside) worker->node->Destroy();
      if (how == End::SceneLeft) Stage::LoadScene("Next");
    };
    work(worker, bystander);
    // The reference turns false once the worker is gone. A worker that is never ended leaves the
    // loop after 100 frames and fails the assertion below.
    for (int frame = 0; worker && frame < 100; ++frame) {
      // Here the count is of frames, not touches, and the owner goes between two steps while none
      // of its work is running.
      if (how == End::FromOutside && frame == when) worker->node->Destroy();
      Step();
    }
    ASSERT_FALSE(worker);
    const int touchesAtEnd = touches;
    // Work that had outlived its owner would get ten more frames in which to raise the count.
    Step(10);
    EXPECT_EQ(touches, touchesAtEnd);
    bystander->Destroy();
  }
};

TEST_F(Lifetime, WorkEndsWithItsOwnerAtAnyPoint) {
  for (const auto& [kind, work] : kWork) {
    for (const End how : {End::FromInside, End::FromOutside, End::SceneLeft}) {
      // With five touches in a round of the routine, eight reach into its second round, so every
      // one of its waits is met.
      for (int when = 1; when <= 8; ++when) {
        SCOPED_TRACE(fmt::format("{}, end {}, at {}", kind, static_cast<int>(how), when));
        EndOwnerDuringWork(work, how, when);
      }
    }
  }
}

TEST_F(Lifetime, APlainObjectMayBeDeletedByItsOwnTimer) {
  auto object = std::make_unique<Object>();
  const Ref<Object> ref = object.get();
  // The callback deletes the object that owns its timer while the timer is still calling it.
  object->Every("tick", 0, 0, [&] { object.reset(); });
  Step(3);
  EXPECT_FALSE(ref);
}

TEST_F(Lifetime, WhatIsAddedToADestroyedNodeGoesWithIt) {
  Node* node = NewNode();
  const Ref<Node> moved = NewNode();
  node->Destroy();
  const Ref<Worker> late = node->AddChild("late")->Add<Worker>();
  moved->SetParent(node);
  // Both references must be empty before the next step, not just after it.
  EXPECT_FALSE(late);
  EXPECT_FALSE(moved);
  Step();
}

TEST_F(Lifetime, AnEscapingExceptionIsAFaultAndTheGameGoesOn) {
  const LogCapture faults(LogLevel::Fault);
  const Ref<Node> gone;
  int ticks = 0;
  NewNode()->After(0, [&] { gone->Destroy(); });
  // The callback throws on every tick, so a count of two after two steps shows that the timer
  // survives its own exceptions.
  NewNode()->Every("tick", 0, 0, [&] { throw std::runtime_error(std::to_string(++ticks)); });
  NewNode()->Send("ClickNothing");
  Step(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(faults.Has("empty Ref"));
  EXPECT_TRUE(faults.Has("ClickNothing"));
}

}  // namespace
}  // namespace sb
