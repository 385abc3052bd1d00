/*
 * Assembles the engine's input controls from the kit's panels, labels and pictures, and hands each
 * control the child nodes that it works on. Handlers go through Bind, which also plants a check on
 * the control's node. Starting values are set before the change handler is bound in toggles and
 * drop-downs, so building one does not report a change. A drop-down's options sit in a list from
 * AddList, the same one that menus use by themselves.
 */
#include "menu/kit/fields.h"

#include "base/log.h"
#include "engine/input/collider.h"
#include "menu/widgets/input_field_utility.h"

namespace sb::kit {
namespace {

constexpr float kFieldPadding = 0.2f;
constexpr float kThumbWidth = 0.12f;

// Makes a handler that the target lacks a fault as soon as the control starts, as for a button.
class BindingCheck : public Component {
 public:
  explicit BindingCheck(Binding binding) : binding(std::move(binding)) {}

 private:
  void OnStarted() override {
    if (binding.target && !binding.target->HasHandler(binding.handler)) {
      Log::Fault("The control {} is bound to {}, which its target lacks", node->name,
                 binding.handler);
    }
  }

  Binding binding;
};

// Keeps only the target and the message; an argument in the action is not passed on. The check is
// added once per handler, and not at all while the target is null, as with one that is set later.
Binding Bind(Node* control, const Action& action) {
  const Binding binding{action.target, action.message};
  if (action.target) control->Add<BindingCheck>(binding);
  return binding;
}

Node* AddInterfaceElement(Node* parent, std::string name, Vec2 at, Vec2 size) {
  Node* root = AddGroup(parent, std::move(name), at);
  root->Add<Collider>(size)->isInterfaceElement = true;
  return root;
}

Node* AddOptionRow(Node* row, Vec2 size, const std::string& option, bool chosen) {
  Sprite* hover = AddPicture(row, "Hover",
                             {.size = size,
                              .picture = Sprite::Solid(),
                              .fit = Fit::Stretch,
                              .tint = theme::kGold.WithAlpha(0.16f)});
  // The text starts 0.2 from the left and stops 0.4 short of the right edge, clear of the
  // scrollbar. SetPlainText is used because an option is not a term.
  AddLabel(row, "Label",
           {.at = {kFieldPadding - size.x / 2, 0},
            .size = {size.x - 3 * kFieldPadding, size.y - 0.06f},
            .role = chosen ? Role::Heading : Role::Body,
            .fontSize = 0.32f,
            .align = Align::Left})
      ->SetPlainText(option);
  return hover;
}

}  // namespace

TextField* AddTextField(Node* parent, std::string name, const TextFieldOptions& options) {
  BuildScope scope;
  const Vec2 size = options.size;
  Node* root = AddInterfaceElement(parent, std::move(name), options.at, size);
  auto* field = root->Add<TextField>();
  // Made before the well, which then covers its middle and leaves a rim of light.
  field->editingLook = AddPanel(
      root, "Glow",
      {.size = size - 0.08f, .kind = PanelKind::Glow, .tint = theme::kGold.WithAlpha(0.6f)});
  AddPicture(root, "Well", {.size = size, .picture = "ui/field", .fit = Fit::Stretch})
      ->SetBorder(Vec2(0.2f));

  // Without an icon the indent is 0 and the text takes its room. At a height of 0.75 it is 0.525.
  const float indent = options.icon.picture ? 0.7f * size.y : 0;
  if (indent > 0) {
    AddPicture(root, "Icon",
               {.at = {(size.y - size.x) / 2 + 0.04f, 0},
                .size = Vec2(0.56f * size.y),
                .picture = options.icon});
  }
  // The padding counts on both sides, the indent only on the left, so the window moves right by
  // half of it. At 5 x 0.75 with an icon the room is 5 - 0.4 - 0.525 = 4.075, from -1.775 to 2.3.
  const Vec2 room{size.x - 2 * kFieldPadding - indent, size.y};
  const float fontSize = 0.46f * size.y;
  Node* window = AddGroup(root, "Window", {indent / 2, 0});
  // The typed text has no width to shrink to, so the clip is what keeps a long entry inside the
  // field.
  window->SetClip(Rect{.size = room});
  field->placeholder = AddLabel(window, "Placeholder",
                                {.at = {0.06f - room.x / 2, 0},
                                 .size = {room.x - 0.1f, 0},
                                 .term = options.placeholder,
                                 .role = Role::Caption,
                                 .fontSize = fontSize,
                                 .align = Align::Left,
                                 .tint = kWhite.WithAlpha(0.5f)});
  field->label = AddLabel(window, "Text", {.fontSize = fontSize, .align = Align::Left});
  field->caret =
      AddPicture(window, "Caret",
                 {.size = {0, 0.6f * size.y}, .picture = Sprite::Solid(), .fit = Fit::Stretch});

  field->characterLimit = options.limit;
  field->hidden = options.hidden;
  field->onChanged = Bind(root, options.onChanged);
  field->onEndEdit = Bind(root, options.onEndEdit);
  field->onSubmit = Bind(root, options.onSubmit);

  auto* utility = root->Add<InputFieldUtility>();
  utility->Setup(field);
  utility->SetupText(field, "Glow");
  return field;
}

// Borrows the button's looks but takes the plain Finish, since the widget's highlight, sound and
// action do not apply to a Toggle.
Toggle* AddToggle(Node* parent, std::string name, const ToggleOptions& options) {
  ButtonBuilder builder(parent, std::move(name),
                        {.at = options.at,
                         .size = options.size,
                         .term = options.term,
                         .text = options.text,
                         .icon = options.icon,
                         .kind = options.kind});
  auto* toggle = builder.Root()->Add<Toggle>();
  toggle->onLook = builder.AddSwitchedLook();
  builder.Finish();
  toggle->group = options.group;
  toggle->SetOn(options.on);
  // Bound after SetOn, which therefore has no handler to call for the starting state.
  toggle->onChanged = Bind(toggle->node, options.onChanged);
  return toggle;
}

Dropdown* AddDropdown(Node* parent, std::string name, const DropdownOptions& options) {
  BuildScope scope;
  const Vec2 size = options.size;
  Node* root = AddInterfaceElement(parent, std::move(name), options.at, size);
  auto* dropdown = root->Add<Dropdown>();
  AddPanel(root, "Face", {.size = size, .kind = PanelKind::Plate});
  // Half the height, but at most 0.35. The arrow's centre is one arrow's width from the right
  // edge, which leaves half a width free beside it.
  const float arrow = std::min(0.5f * size.y, 0.35f);
  AddPicture(root, "Arrow",
             {.at = {size.x / 2 - arrow, 0},
              .size = Vec2(arrow),
              .picture = options.opensUpwards ? Icon::Up : Icon::Down});
  dropdown->caption = AddLabel(root, "Caption",
                               {.at = {kFieldPadding - size.x / 2, 0},
                                .size = {size.x - 2 * arrow - kFieldPadding, size.y - 0.14f},
                                .align = Align::Left});

  dropdown->rowHeight = 0.8f * size.y;
  const Vec2 row{size.x - 0.16f, dropdown->rowHeight};
  const Vec2 window{row.x, row.y * options.rows};
  // The distance between the centres of the face and the open panel. At a height of 0.7 with 5
  // rows of 0.56 it is (0.7 + 2.8) / 2 + 0.12 = 1.87. The panel reaches 1.48 from its centre and
  // the face 0.35, so a gap of 0.04 is left.
  const float drop = (size.y + window.y) / 2 + 0.12f;
  dropdown->panel = AddPanel(root, "Options",
                             {.at = {0, options.opensUpwards ? drop : -drop},
                              .size = window + 0.16f,
                              .kind = PanelKind::Plate});
  // No well, as the panel is already the background; it is 0.08 larger on each side.
  dropdown->list = AddList(dropdown->panel, "List", {.size = window, .inset = false});
  // The row's size is captured by value, because the function is kept after this one has returned.
  dropdown->buildRow = [row](Node* node, const std::string& option, bool chosen) {
    return AddOptionRow(node, row, option, chosen);
  };
  // Comes after the list and buildRow are in place, and before the handler is bound.
  dropdown->SetOptions(options.options);
  dropdown->onChanged = Bind(root, options.onChanged);
  return dropdown;
}

ScrollView* AddList(Node* parent, std::string name, const ListOptions& options) {
  BuildScope scope;
  // The frame holds the well and the list. Its name must be made here, before the name is moved
  // into the list.
  Node* root = AddGroup(parent, name + "Frame", options.at);
  if (options.inset) AddPanel(root, "Well", {.size = options.size, .kind = PanelKind::Inset});
  const Vec2 window = options.inset ? options.size - 0.14f : options.size;
  ScrollView* list = ScrollView::Build(root, std::move(name), window, options.axis);

  const bool vertical = options.axis == Axis::Vertical;
  // The thumb's centre when it lies 0.02 inside the window's edge. For an inset list of 6 x 4 the
  // window is 5.86 wide, so the centre is at 2.93 - 0.06 - 0.02 = 2.85.
  const Vec2 edge = window / 2.0f - kThumbWidth / 2 - 0.02f;
  Sprite* thumb = AddPicture(list->node, "Thumb",
                             {.at = vertical ? Vec2(edge.x, 0) : Vec2(0, -edge.y),
                              .size = {kThumbWidth, list->thumbLength},
                              .picture = "ui/thumb",
                              .fit = Fit::Stretch});
  // Its size is given as if upright, so for a horizontal list it is turned to lie along the bottom
  // edge.
  if (!vertical) thumb->SetRotation(90);
  thumb->SetActive(false);
  list->thumb = thumb;
  return list;
}

}  // namespace sb::kit
