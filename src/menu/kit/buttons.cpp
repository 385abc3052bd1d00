/*
 * Dresses a control in two steps. The constructor fills in what the caller left unset and builds
 * the root, the face and the pointer feedback; the Add calls then lay one sprite per state over
 * the face. All of these hang under a single Look node, so one change of scale moves the whole
 * picture while the collider on the root keeps its size. Later pieces go on top of earlier ones,
 * so the state looks must come before Finish, which adds the icon and label. State sprites are
 * made switched off, and showing them is left to the control that receives them.
 */
#include "menu/kit/buttons.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/input/collider.h"

namespace sb::kit {
namespace {

// None stands for a button without a face of its own: its states are drawn as gold outlines, and
// it has no inactive look.
enum class Shape { Box, Round, None };

struct ButtonLook {
  Shape shape = Shape::Box;
  Vec2 size{3, 0.9f};
  const char* face = "ui/button_wood";
  const char* selected = "ui/button_selected";
  bool pressSelects = false;  // The pressed look is the selected one, not a darker face.
  std::optional<Icon> icon;
  ButtonSounds sound = ButtonSounds::normalButton;
};

ButtonLook Round(const char* face, float across = 0.95f, std::optional<Icon> icon = {}) {
  return {Shape::Round,
          Vec2(across),
          face,
          "ui/round_selected",
          false,
          icon,
          ButtonSounds::smallButton};
}

ButtonLook Choice(Vec2 size, const char* face, const char* selected) {
  return {Shape::Box, size, face, selected, true, {}, ButtonSounds::selectButton};
}

// Normal, and a value that is not listed, get the defaults of ButtonLook. Primary and Danger
// replace only the face, so they keep the size of 3 x 0.9 and the normal sound.
ButtonLook LookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Normal: break;
    case ButtonKind::Primary: return {.face = "ui/button_green"};
    case ButtonKind::Danger: return {.face = "ui/button_red"};
    case ButtonKind::Tab: return Choice({2.6f, 0.8f}, "ui/tab", "ui/tab_selected");
    case ButtonKind::Row: return Choice({6, 0.9f}, "ui/panel_plate", "ui/row_selected");
    case ButtonKind::Checkbox: return Choice({4, 0.6f}, "ui/checkbox", "ui/checkbox_ticked");
    case ButtonKind::Round: return Round("ui/round_wood");
    case ButtonKind::RoundPrimary: return Round("ui/round_green");
    case ButtonKind::RoundDanger: return Round("ui/round_red");
    case ButtonKind::Close: return Round("ui/round_red", 0.8f, Icon::Close);
    case ButtonKind::Back: return Round("ui/round_wood", 0.9f, Icon::Back);
    case ButtonKind::ArrowLeft: return Round("ui/round_wood", 0.95f, Icon::Left);
    case ButtonKind::ArrowRight: return Round("ui/round_wood", 0.95f, Icon::Right);
    case ButtonKind::Bare:
      return {Shape::None, {0.9f, 0.9f}, "", "", true, {}, ButtonSounds::smallButton};
  }
  return {};
}

ButtonOptions WithDefaults(ButtonOptions options) {
  const ButtonLook look = LookOf(options.kind);
  if (options.size == Vec2(0)) options.size = look.size;
  if (!options.face.picture) options.face = look.face;
  if (!options.icon.picture && look.icon) options.icon = *look.icon;
  // Finish reads the sound without checking for it, so it must hold a value from here on.
  if (!options.sound) options.sound = look.sound;
  if (options.fontSize <= 0) {
    options.fontSize = look.shape == Shape::Round
                           ? 0.24f * options.size.y
                           : std::clamp(0.43f * options.size.y, 0.28f, 0.62f);
  }
  return options;
}

// The area that the face and its states cover. For a checkbox it is only the square at the left
// end: at 4 x 0.6 its centre is (0.6 - 4) / 2 = -1.7, so it runs from -2 to -1.4.
Rect FaceArea(const ButtonOptions& options) {
  const Vec2 size = options.size;
  if (options.kind != ButtonKind::Checkbox) return {.size = size};
  return {{(size.y - size.x) / 2, 0}, Vec2(size.y)};
}

// A sheen under the pointer, and a dip while the button is held.
class ButtonFeel : public Component {
 public:
  ButtonFeel(Node* sheen, Node* dipping) : sheen(sheen), dipping(dipping) {}

  void OnPointerOver() override { sheen->SetActive(TakesClicks()); }
  void OnPointerPress() override {
    if (TakesClicks()) Dip(true);
  }
  // Not tied to TakesClicks, so a button that stops taking clicks while it is held still comes
  // back up.
  void OnPointerRelease() override { Dip(false); }
  void OnPointerLeave() override {
    sheen->SetActive(false);
    Dip(false);
  }

 private:
  // Otherwise a button switched off under the pointer would come back lit and shrunk.
  void OnDisabled() override { OnPointerLeave(); }

  // Looked up at each event, because the widget joins the node after this component does. A node
  // without one, such as a toggle's, counts as taking clicks.
  bool TakesClicks() const {
    const auto* widget = node->Get<ClickWidget>();
    return !widget || widget->TakesClicks();
  }

  void Dip(bool down) {
    if (dipping) dipping->SetScale(down ? 0.96f : 1);
  }

  Node* sheen;
  Node* dipping;
};

// An empty message leaves the widget's own in place, but the target and argument are overwritten
// even when they are empty.
void Bind(ClickWidget* widget, const Action& action) {
  widget->target = action.target;
  widget->argument = action.argument;
  if (!action.message.empty()) widget->message = action.message;
}

}  // namespace

// Members are set up in the order of their declaration, and AddLayer reads both options and
// faceArea. Those two must therefore stay declared ahead of face.
ButtonBuilder::ButtonBuilder(Node* parent, std::string name, const ButtonOptions& wanted)
    : options(WithDefaults(wanted)),
      faceArea(FaceArea(options)),
      root(AddGroup(parent, std::move(name), options.at)),
      look(AddGroup(root, "Look")),
      face(AddLayer(look, "Face", options.face.picture)) {
  // AddLayer switches off what it makes, and the face is the one layer to show from the start.
  face->SetActive(true);
  // Under the face, so that it fades with it and a lasting look covers it.
  Sprite* hover = AddSheen(face, "Hover", 0.12f);
  // AddLayer has placed it at the face's centre, but its parent is already there. Without this a
  // checkbox's sheen would be shifted by -1.7 twice.
  hover->SetLocalPosition({0, 0});
  // A row's and a checkbox's contents would not move with their face.
  const bool dips = options.kind != ButtonKind::Row && options.kind != ButtonKind::Checkbox;
  // Covers the full size and not just the face, so a checkbox can be clicked on its label too.
  root->Add<Collider>(options.size);
  root->Add<ButtonFeel>(hover, dips ? look : nullptr);
}

// The caller's picture comes first, then the selected look for kinds that use it as their pressed
// one, and last the button's own face in a darker tint.
Sprite* ButtonBuilder::AddPressedLook() {
  if (options.pressedFace.picture) return AddLayer(look, "Pressed", options.pressedFace.picture);
  if (LookOf(options.kind).pressSelects) return AddSwitchedLook();
  Sprite* pressed = AddLayer(look, "Pressed", options.face.picture);
  pressed->SetTint(Color::Hex(0x9a948c));
  return pressed;
}

Sprite* ButtonBuilder::AddSwitchedLook() {
  if (options.pressedFace.picture) return AddLayer(look, "Selected", options.pressedFace.picture);
  const ButtonLook kind = LookOf(options.kind);
  if (kind.shape == Shape::None) return AddOutline(look, "Selected", theme::kGold);
  return AddLayer(look, "Selected", Picture(kind.selected));
}

// Returns null for a Bare button, so a control must cope with having no such sprite.
Sprite* ButtonBuilder::AddInactiveLook() {
  const Shape shape = LookOf(options.kind).shape;
  if (shape == Shape::None) return nullptr;
  return AddLayer(look, "Inactive",
                  Picture(shape == Shape::Round ? "ui/round_grey" : "ui/button_grey"));
}

Sprite* ButtonBuilder::AddFlashLight() { return AddOutline(look, "Flash", theme::kGold); }

void ButtonBuilder::Finish() {
  const Shape shape = LookOf(options.kind).shape;
  const bool captioned = !options.term.empty() || !options.text.empty();
  const Vec2 size = options.size;
  LabelOptions caption{.size = {size.x - 0.4f, 0},
                       .term = options.term,
                       .text = options.text,
                       .role = Role::Label,
                       .fontSize = options.fontSize};
  // Bare gives the icon the whole button; other kinds give it 0.6 of the shorter side, which is
  // 0.54 on a Normal one.
  PictureOptions symbol{.size = shape == Shape::None ? size : Vec2(0.6f * std::min(size.x, size.y)),
                        .picture = options.icon};

  if (options.kind == ButtonKind::Checkbox) {
    // Aligned left, the caption's position is its left edge. At 4 x 0.6 the indent is 0.78, so the
    // text starts at -1.22 and its 3.22 of room ends at the right edge.
    const float indent = size.y + 0.18f;
    caption.at.x = indent - size.x / 2;
    caption.size.x = size.x - indent;
    caption.role = Role::Body;
    caption.fontSize = std::max(options.fontSize, SizeOf(Role::Body));
    caption.align = Align::Left;
  } else if (shape == Shape::Round) {
    // A square that fits in a circle is at most 0.707 of its width, so 0.68 keeps the text on the
    // disc. With a height set it may also wrap.
    caption.size = size * 0.68f;
  } else if (captioned && options.icon.picture) {
    // On a 3 x 0.9 button the icon's centre is at -1.01, its left edge 0.22 inside the button. The
    // caption moves right by 0.3 and narrows from 2.6 to 1.94, so it begins at -0.67, just past
    // the icon.
    const float indent = symbol.size.x + 0.06f;
    symbol.at.x = 0.22f + (symbol.size.x - size.x) / 2;
    caption.at.x = indent / 2;
    caption.size.x -= indent + 0.06f;
  }

  if (options.icon.picture) icon = AddPicture(look, "Icon", symbol);
  label = AddLabel(look, "Label", caption);
}

void ButtonBuilder::Finish(ClickWidget* widget) {
  // Made before the icon and label so that it lies beneath them. The fields for those two are
  // filled after Finish, which creates them; the icon stays null if there is no picture.
  widget->pressedSpriteLight = AddSheen(look, "Light", 0.1f);
  Finish();
  widget->buttonSprite = face;
  widget->buttonIcon = icon;
  widget->buttonText = label;
  widget->buttonSound = *options.sound;
  widget->clickAudioSource = root->Add<AudioSource>();
  Bind(widget, options.onClick);
}

Sprite* ButtonBuilder::AddLayer(Node* parent, std::string name, Picture picture) {
  const bool sliced =
      LookOf(options.kind).shape == Shape::Box && options.kind != ButtonKind::Checkbox;
  Sprite* layer = AddPicture(
      parent, std::move(name),
      {.at = faceArea.centre, .size = faceArea.size, .picture = picture, .fit = Fit::Stretch});
  // The border keeps the corners in shape while the middle stretches to the button's width.
  if (sliced) layer->SetBorder(Vec2(0.22f));
  layer->SetActive(false);
  return layer;
}

// The round halo is 1.6 times the face so that it shows around the disc. It needs no position,
// since only a checkbox's face is off centre.
Sprite* ButtonBuilder::AddOutline(Node* parent, std::string name, Color tint) {
  Sprite* outline =
      LookOf(options.kind).shape == Shape::Round
          ? AddPicture(parent, std::move(name),
                       {.size = faceArea.size * 1.6f, .picture = "ui/glow_round", .tint = tint})
          : AddPanel(parent, std::move(name),
                     {.at = faceArea.centre,
                      .size = faceArea.size,
                      .kind = PanelKind::Glow,
                      .tint = tint});
  outline->SetActive(false);
  return outline;
}

Sprite* ButtonBuilder::AddSheen(Node* parent, std::string name, float strength) {
  const Shape shape = LookOf(options.kind).shape;
  // An outline needs more strength than a filled sheen: 0.12 becomes an alpha of 0.48.
  if (shape == Shape::None)
    return AddOutline(parent, std::move(name), theme::kGold.WithAlpha(4 * strength));
  Sprite* sheen = AddLayer(parent, std::move(name),
                           Picture(shape == Shape::Round ? "ui/disc" : "ui/button_sheen"));
  sheen->SetTint(theme::kGold.WithAlpha(strength));
  sheen->SetBlend(Blend::Add);
  return sheen;
}

ClickMessage* AddHitArea(Node* parent, std::string name, Rect area, const Action& onPress) {
  Node* node = AddGroup(parent, std::move(name), area.centre);
  node->Add<Collider>(area.size);
  auto* widget = node->Add<ClickMessage>();
  Bind(widget, onPress);
  return widget;
}

}  // namespace sb::kit
