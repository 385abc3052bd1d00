// Buttons. The caller names the control that gives the behaviour, and the kit dresses it:
//
//   menu->playButton = kit::AddButton<ClickButtonNavigation>(root, "Play",
//       {.at = {0, -3}, .term = "MainMenu/Play", .kind = ButtonKind::Primary,
//        .onClick = {menu, "ClickPlay"}});
#pragma once

#include <any>
#include <string>

#include "menu/kit/basics.h"
#include "menu/widgets/widgets.h"

namespace sb::kit {

// The handler that a control calls, and the argument that goes with it.
struct Action {
  Action() = default;
  Action(Node* target, std::string message = {}, std::any argument = {})
      : target(target), message(std::move(message)), argument(std::move(argument)) {}
  Action(Component* target, std::string message, std::any argument = {})
      : Action(target->node, std::move(message), std::move(argument)) {}
  // For a popup's own handler, or a target that is set later.
  Action(const char* message) : message(message) {}

  Node* target = nullptr;
  std::string message;
  std::any argument;
};

enum class ButtonKind {
  Normal,   // Wood, 3 x 0.9.
  Primary,  // Green: the thing to do next.
  Danger,   // Red.
  Tab,      // 2.6 x 0.8. Its pressed look is the selected one.
  Row,      // A plate in a list or grid, 6 x 0.9. Its pressed look is the selected one.
  Round,    // For an icon, 0.95 across.
  RoundPrimary,
  RoundDanger,
  Close,  // These four bring their own icon.
  Back,
  ArrowLeft,
  ArrowRight,
  Checkbox,  // The tick is its pressed look; the label stands to the right. 4 x 0.6.
  Bare,      // Only the icon, or whatever is added to its node; a halo shows its states.
};

struct ButtonOptions {
  Vec2 at{};
  Vec2 size{};  // The kind's unless set.
  std::string term;
  std::string text;  // What is not a term, such as a price.
  Image icon;        // Alone it is centred; else it stands before the label, as a price's gem does.
  ButtonKind kind = ButtonKind::Normal;
  float fontSize = 0;  // Suits the height unless set.
  // Pictures in place of the kind's, as for an army's buttons.
  Image face;
  Image pressedFace;
  std::optional<ButtonSounds> sound;  // The kind's unless set.
  Action onClick;
  std::string onRelease;  // The second handler of a ClickButtonInfo2 or ClickButtonInfoInt.
};

// Builds a button's look a piece at a time, since each control has its own set of states.
class ButtonBuilder {
 public:
  ButtonBuilder(Node* parent, std::string name, const ButtonOptions& options);

  Node* Root() const { return root; }
  Sprite* AddPressedLook();
  Sprite* AddSwitchedLook();
  Sprite* AddInactiveLook();
  Sprite* AddFlashLight();
  // The last step, since it goes on top of the looks: the icon and the label.
  void Finish();
  // The same, with the widget's highlight, sound and action.
  void Finish(ClickWidget* widget);

 private:
  Sprite* AddLayer(Node* parent, std::string name, Picture picture);
  Sprite* AddOutline(Node* parent, std::string name, Color tint);
  Sprite* AddSheen(Node* parent, std::string name, float strength);

  BuildScope scope;
  ButtonOptions options;
  Rect faceArea;
  Node* root;
  Node* look;
  Sprite* face;
  Sprite* icon = nullptr;
  Text* label = nullptr;
};

template <std::derived_from<ClickWidget> Widget = ClickButton>
Widget* AddButton(Node* parent, std::string name, const ButtonOptions& options) {
  ButtonBuilder builder(parent, std::move(name), options);
  Widget* widget = builder.Root()->Add<Widget>();
  if constexpr (requires { widget->pressedState(); })
    widget->pressedSprite = builder.AddPressedLook();
  if constexpr (requires { widget->toggle(); }) widget->pressedSprite = builder.AddSwitchedLook();
  if constexpr (requires { widget->switchedSprite; })
    widget->switchedSprite = builder.AddSwitchedLook();
  if constexpr (requires { widget->inactiveSprite; })
    widget->inactiveSprite = builder.AddInactiveLook();
  if constexpr (requires { widget->flashLight; }) widget->flashLight = builder.AddFlashLight();
  builder.Finish(widget);

  if constexpr (requires { widget->clickedMessage; }) {
    widget->clickedMessage = widget->message;
    if (!options.onRelease.empty()) widget->releasedMessage = options.onRelease;
  }
  if (const std::any& argument = options.onClick.argument; argument.has_value()) {
    if constexpr (requires { widget->messageParam; })
      widget->messageParam = std::any_cast<int>(argument);
    if constexpr (requires { widget->param; })
      widget->param = std::any_cast<decltype(widget->param)>(argument);
  }
  return widget;
}

// An unseen area that calls when it is pressed. Without an action it only swallows the pointer.
ClickMessage* AddHitArea(Node* parent, std::string name, Rect area, const Action& onPress = {});

}  // namespace sb::kit
