/*
 * Builds the common pieces of the menus, from bare groups to panels, labels, bars and badges, as
 * nodes under a given parent. The builders take their measures from an options struct or plain
 * arguments, and the larger ones are put together from AddPicture, AddPanel and AddLabel. Inner
 * parts are often sized as fractions of the whole's height, so that they keep their proportions.
 * What comes back is not always the outermost node: AddRibbon, AddCounter and AddTooltip return
 * the text inside.
 */
#include "menu/kit/basics.h"

#include <algorithm>

#include "engine/input/collider.h"

namespace sb::kit {
namespace {

struct PanelLook {
  const char* picture;
  float border;
  float overhang = 0;  // How far the picture reaches beyond the size asked for.
};

// Wood shares the last return with any value outside the enum, so there is always a picture to
// show.
PanelLook LookOf(PanelKind kind) {
  switch (kind) {
    case PanelKind::Wood: break;
    case PanelKind::Parchment: return {"ui/panel_parchment", 0.4f};
    case PanelKind::Inset: return {"ui/panel_inset", 0.2f};
    case PanelKind::Plate: return {"ui/panel_plate", 0.22f};
    case PanelKind::Glass: return {"ui/panel_glass", 0.22f};
    case PanelKind::Bar: return {"ui/panel_bar", 0.16f};
    case PanelKind::Frame: return {"ui/frame", 0.22f};
    case PanelKind::Glow: return {"ui/glow", 0.5f, 0.3f};
  }
  return {"ui/panel_wood", 0.6f};
}

Sprite* AddSliced(Node* parent, std::string name, const char* picture, Vec2 size, Vec2 border) {
  auto* sprite = parent->AddChild<Sprite>(std::move(name), Picture(picture));
  sprite->SetSize(size);
  sprite->SetBorder(border);
  return sprite;
}

// The turn is linear because easing would change the speed at each seam between two loops.
void TurnForever(Node* node, float secondsPerTurn) {
  node->RotateBy(-360, secondsPerTurn).Ease(Ease::Linear).Loops(kForever);
}

}  // namespace

Node* AddGroup(Node* parent, std::string name, Vec2 at) {
  Node* group = parent->AddChild(std::move(name));
  group->SetLocalPosition(at);
  return group;
}

Sprite* AddPanel(Node* parent, std::string name, const PanelOptions& options) {
  const PanelLook look = LookOf(options.kind);
  // The overhang is added on both sides: a Glow asked for at 2 by 1 is drawn at 2.6 by 1.6.
  Sprite* panel = AddSliced(parent, std::move(name), look.picture, options.size + 2 * look.overhang,
                            Vec2(look.border));
  panel->SetLocalPosition(options.at);
  panel->SetTint(options.tint);
  // Input is blocked over the size asked for, not over the overhang.
  if (options.blocksInput) panel->Add<Collider>(options.size);
  return panel;
}

Text* AddLabel(Node* parent, std::string name, const LabelOptions& options) {
  // A font size of 0 or less means the role's own.
  const float fontSize = options.fontSize > 0 ? options.fontSize : SizeOf(options.role);
  auto* label = parent->AddChild<Text>(std::move(name), StyleOf(options.role), fontSize);
  label->SetLocalPosition(options.at);
  label->SetAlign(options.align, options.vertical);
  label->SetTint(options.tint);
  // A height makes the size a box, whatever its width. A width alone sets only a maximum, and with
  // neither no limit is set here.
  if (options.size.y > 0) {
    label->SetBox(options.size);
  } else if (options.size.x > 0) {
    label->SetMaxWidth(options.size.x);
  }
  // A term wins over a text where both are given.
  if (options.term.empty()) {
    label->SetText(options.text);
  } else {
    label->SetTerm(options.term);
  }
  return label;
}

Text* AddRibbon(Node* parent, std::string name, const RibbonOptions& options) {
  // The cloth is drawn 1 high, and scaled as a whole so that its tails keep their shape.
  const float height = options.size.y;
  // The group's name is made from `name` before the last call moves it away.
  Node* ribbon = AddGroup(parent, name + "Ribbon", options.at);
  // For a ribbon of 6 by 1.2 the cloth is made 5 by 1 and scaled by 1.2. The height must not be 0,
  // since the width is divided by it.
  AddSliced(ribbon, "Cloth", "ui/ribbon", {options.size.x / height, 1}, {0.9f, 0.1f})
      ->SetScale(height);
  // The label hangs from the group, not from the scaled cloth, so its measures are in full size.
  // At 6 by 1.2 the text may be 6 - 2.04 = 3.96 wide, in a font of 0.576.
  return AddLabel(ribbon, std::move(name),
                  {.at = {0, 0.08f * height},
                   .size = {options.size.x - 1.7f * height, 0},
                   .term = options.term,
                   .role = Role::Title,
                   .fontSize = 0.48f * height});
}

Sprite* AddPicture(Node* parent, std::string name, const PictureOptions& options) {
  auto* sprite = parent->AddChild<Sprite>(std::move(name), options.picture.picture);
  sprite->SetLocalPosition(options.at);
  sprite->SetSize(options.size, options.fit);
  sprite->SetTint(options.tint);
  return sprite;
}

Sprite* AddPortrait(Node* parent, std::string name, const PortraitOptions& options) {
  // The picture's edge hides under the frame.
  const Vec2 inner = options.round ? options.size * 0.94f : options.size - 0.1f;
  // At a size of 2 by 2, a round portrait's picture is 1.88 wide and a square one's 1.9.
  Sprite* picture =
      AddPicture(parent, std::move(name),
                 {.at = options.at, .size = inner, .picture = options.picture, .fit = Fit::Cover});
  // The frame takes the full size but is a child of the picture, so moving or hiding the returned
  // sprite takes the frame along.
  if (options.round) {
    picture->SetMask(Picture("ui/disc"));
    AddPicture(picture, "Frame", {.size = options.size, .picture = "ui/frame_round"});
  } else {
    AddPanel(picture, "Frame", {.size = options.size, .kind = PanelKind::Frame});
  }
  return picture;
}

Sprite* AddHalo(Node* parent, std::string name, const HaloOptions& options) {
  Sprite* halo = AddPicture(parent, std::move(name),
                            {.at = options.at,
                             .size = Vec2(options.size),
                             .picture = options.rays ? "ui/rays" : "ui/halo",
                             .tint = options.tint});
  halo->SetBlend(Blend::Add);
  if (options.rays) TurnForever(halo, 30);
  return halo;
}

Sprite* AddDivider(Node* parent, Vec2 at, float width) {
  Sprite* line =
      AddPicture(parent, "Divider",
                 {.at = at, .size = {width, 0.04f}, .picture = "ui/divider", .fit = Fit::Stretch});
  AddPicture(line, "Stud", {.size = {0.2f, 0.2f}, .picture = "ui/stud"});
  return line;
}

Text* AddCounter(Node* parent, std::string name, const CounterOptions& options) {
  const float height = options.size.y;
  Sprite* plate = AddPanel(parent, name + "Plate",
                           {.at = options.at, .size = options.size, .kind = PanelKind::Plate});
  // The icon is larger than the plate is high and juts out at the left. On a plate of 3 by 0.6 it
  // is 0.69 wide and centred at -1.26, so it reaches -1.605 where the plate ends at -1.5.
  AddPicture(plate, "Icon",
             {.at = {0.4f * height - options.size.x / 2, 0},
              .size = Vec2(1.15f * height),
              .picture = options.icon});
  // The label is moved right and narrowed to clear the icon. On the same plate it is 2.25 wide
  // around 0.228, and so begins at -0.897, just past the icon's right edge at -0.915.
  return AddLabel(plate, std::move(name),
                  {.at = {0.38f * height, 0},
                   .size = {options.size.x - 1.25f * height, 0},
                   .text = options.text,
                   .role = Role::Number,
                   .fontSize = 0.56f * height});
}

void ProgressBar::SetShare(float share) { fill->SetFill(std::clamp(share, 0.0f, 1.0f)); }

// Starts from the share shown now. The target is not clamped here, but each value on the way is,
// in SetShare.
Tween ProgressBar::FillTo(float share, float seconds) {
  return Tween::Number(this, Share(), share, seconds, [this](float value) { SetShare(value); });
}

ProgressBar* AddProgressBar(Node* parent, std::string name, const ProgressBarOptions& options) {
  Sprite* trough = AddSliced(parent, std::move(name), "ui/bar_trough", options.size, Vec2(0.1f));
  trough->SetLocalPosition(options.at);
  auto* bar = trough->Add<ProgressBar>();
  // The fill is 0.1 smaller than the trough both ways, which leaves a rim of 0.05 around it.
  bar->fill = AddSliced(trough, "Fill", "ui/bar_fill", options.size - 0.1f, Vec2(0.05f));
  bar->fill->SetTint(options.tint);
  // The font follows the bar's height but stops at 0.24: a bar 0.5 high gets 0.31, and one 0.3
  // high gets 0.24 rather than 0.186.
  bar->label = AddLabel(trough, "Label",
                        {.size = {options.size.x - 0.3f, 0},
                         .role = Role::Number,
                         .fontSize = std::max(0.24f, 0.62f * options.size.y)});
  // SetShare works through `fill`, so this must come after the fill is made.
  bar->SetShare(options.share);
  return bar;
}

// A count of 0 or less hides the badge.
void CountBadge::SetCount(int count) {
  label->SetText(std::to_string(count));
  SetActive(count > 0);
}

CountBadge* AddBadge(Node* parent, std::string name, Vec2 at) {
  Sprite* disc = AddPicture(parent, std::move(name),
                            {.at = at, .size = {0.56f, 0.56f}, .picture = "ui/badge"});
  auto* badge = disc->Add<CountBadge>();
  badge->label =
      AddLabel(disc, "Count", {.size = {0.42f, 0}, .role = Role::Number, .fontSize = 0.31f});
  // The badge stays hidden until it is given a count above 0. `label` must be set by now, as
  // SetCount writes to it.
  badge->SetCount(0);
  return badge;
}

Sprite* AddSpinner(Node* parent, std::string name, Vec2 at, float size) {
  Sprite* spinner =
      AddPicture(parent, std::move(name), {.at = at, .size = Vec2(size), .picture = "ui/spinner"});
  TurnForever(spinner, 1);
  return spinner;
}

// The bubble starts inactive, and the text handed back is its child. To show the tooltip, activate
// the text's parent, not the text.
Text* AddTooltip(Node* parent, std::string name, const TooltipOptions& options) {
  Sprite* bubble = AddPanel(parent, std::move(name),
                            {.at = options.at, .size = options.size, .kind = PanelKind::Plate});
  bubble->SetObjectLayer(kAboveShadeLayer);
  bubble->SetSortingLayer(SortingLayer::Overlay);
  bubble->SetActive(false);
  // The text's box leaves a margin of 0.2 at each side and 0.13 above and below.
  return AddLabel(
      bubble, "Text",
      {.size = options.size - Vec2(0.4f, 0.26f), .term = options.term, .fontSize = 0.3f});
}

}  // namespace sb::kit
