/*
 * Works several kinds of control with a simulated pointer and reads what reached the Listener. Its
 * handlers leave numbers in one list, so a test can tell which ran, in what order and with what
 * argument. The fixture's helpers go by the name "Button", under which Add creates its widget.
 */
#include <gmock/gmock.h>

#include "menu/kit/kit.h"
#include "support/engine_rig.h"
#include "support/log_capture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kElsewhere{6, 3};

// Click leaves 0 and ReleaseInt the negated number, so tests pass positive numbers to keep the
// three apart.
class Listener : public Component {
 public:
  std::vector<int> calls;

  void Click() { calls.push_back(0); }
  void ClickInt(int value) { calls.push_back(value); }
  void ReleaseInt(int value) { calls.push_back(-value); }
  Handlers GetHandlers() override {
    return {SB_HANDLER(Click), SB_HANDLER(ClickInt), SB_HANDLER(ReleaseInt)};
  }
};

class Widgets : public testing::Test {
 protected:
  template <class Widget>
  Widget* Add(const kit::ButtonOptions& options) {
    Widget* widget = kit::AddButton<Widget>(rig.Root(), "Button", options);
    // Gives the new widget a frame before the pointer reaches it.
    rig.Step();
    return widget;
  }

  void SlideOffAndBack() {
    rig.Press("Button");
    rig.MoveTo(kElsewhere);
    rig.MoveTo("Button");
    rig.Release();
  }

  template <class Widget>
  void ExpectSlidingOffToCancel() {
    listener->calls.clear();
    Widget* widget = Add<Widget>({.onClick = {listener, "ClickInt", 7}});
    SlideOffAndBack();
    EXPECT_THAT(listener->calls, IsEmpty());
    rig.Tap(widget);
    EXPECT_THAT(listener->calls, ElementsAre(7));
    EXPECT_FALSE(widget->pressedSpriteLight->IsActive());
    // Removed so that the next kind tried is the only "Button" in the tree.
    widget->node->Destroy();
  }

  EngineRig rig;
  Listener* listener = rig.Root()->AddChild("Listener")->Add<Listener>();
};

TEST_F(Widgets, SlidingOffTakesAClickBack) {
  ExpectSlidingOffToCancel<ClickButtonNavigation>();
  ExpectSlidingOffToCancel<ClickButtonNavigationSwitchableInt>();
  ExpectSlidingOffToCancel<ClickToggleNavigation>();
  ExpectSlidingOffToCancel<ClickButtonSwitchable>();
  ExpectSlidingOffToCancel<ClickButtonSwitchableInt>();
}

TEST_F(Widgets, AMessageControlCallsOnThePress) {
  // The param set here wins over the 3 in the options, and no release is needed.
  Add<ClickMessageInt>({.onClick = {listener, "ClickInt", 3}})->param = 4;
  rig.Press("Button");
  EXPECT_THAT(listener->calls, ElementsAre(4));
}

TEST_F(Widgets, AButtonMadeActiveAgainStaysPressedUntilItIsReleased) {
  auto* button = Add<ClickButtonNavigationSwitchable>({.onClick = {listener, "Click"}});
  button->SetInactiveState(true);
  rig.Tap(Vec2(0, 0));
  // The press made while inactive is still held, so the next tap calls nothing until
  // SetPressedState(false) lets go.
  button->SetInactiveState(false);
  rig.Tap(Vec2(0, 0));
  EXPECT_THAT(listener->calls, IsEmpty());
  EXPECT_TRUE(button->pressedSprite->IsActive());

  button->SetPressedState(false);
  rig.Tap(button);
  EXPECT_THAT(listener->calls, ElementsAre(0));
}

TEST_F(Widgets, AToggleFlipsItselfButASwitchDoesNot) {
  auto* toggle = Add<ClickToggleNavigation>({.at = {-4, 0}});
  auto* switchable = Add<ClickButtonSwitchable>({});
  rig.Tap(toggle);
  rig.Tap(switchable);
  EXPECT_TRUE(toggle->toggle() && toggle->pressedSprite->IsActive());
  EXPECT_FALSE(switchable->switchedState() || switchable->switchedSprite->IsActive());
}

TEST_F(Widgets, AnInfoControlWithANumberFollowsTheHoveringPointer) {
  // The pointer starts away, so that coming onto the button counts as an entry.
  rig.Hover(kElsewhere);
  Add<ClickButtonInfoInt>({.onClick = {listener, "ClickInt", 5}, .onRelease = "ReleaseInt"});
  rig.Hover("Button");
  rig.Hover(kElsewhere);
  EXPECT_THAT(listener->calls, ElementsAre(5, -5));
}

TEST_F(Widgets, AToolTipShowsOnlyAfterItsDelayAndWhileHeld) {
  Node* tip = kit::AddTooltip(rig.Root(), "Tip", {})->Parent();
  Add<ClickToolTip>({.onClick = {tip}})->delayBeforeDisplay = 1;
  rig.Press("Button");
  rig.Run(0.8);
  EXPECT_FALSE(tip->IsActive());
  // 0.8 and 0.3 make 1.1 seconds, just past the delay of 1.
  rig.Run(0.3);
  EXPECT_TRUE(tip->IsActive());
  rig.Release();
  EXPECT_FALSE(tip->IsActive());
}

TEST_F(Widgets, AnUnknownHandlerIsAFaultBeforeAnyClick) {
  // In place before the controls are built, since the faults come with no click at all.
  const LogCapture log(LogLevel::Fault);
  kit::AddToggle(rig.Root(), "Toggle", {.onChanged = {listener, "Flipp"}});
  Add<ClickButton>({.onClick = {listener, "Clik"}});
  EXPECT_TRUE(log.Has("Clik"));
  EXPECT_TRUE(log.Has("Flipp"));
}

}  // namespace
}  // namespace sb
