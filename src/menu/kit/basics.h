// The pieces that only show: panels, labels, pictures, bars and badges.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "menu/kit/theme.h"

namespace sb::kit {

// An empty node to hold others.
Node* AddGroup(Node* parent, std::string name, Vec2 at = {});

enum class PanelKind {
  Wood,       // Dark wood in a gold frame: windows and popups. Leave a margin of 0.4.
  Parchment,  // For the Ink roles.
  Inset,      // A dark well within a panel: behind lists and values.
  Plate,      // A slim raised tile with a thin gold edge: rows, counters, small boxes.
  Glass,      // Dark and see-through, for text straight on a backdrop.
  Bar,        // A wooden strip with gold edges, across the top or bottom of the view.
  Frame,      // Only a gold frame, to lay over a picture.
  Glow,       // A white halo around that size, to be tinted: selection and attention.
};

struct PanelOptions {
  Vec2 at{};
  Vec2 size{4, 3};
  PanelKind kind = PanelKind::Wood;
  Color tint = kWhite;
  bool blocksInput = false;
};
Sprite* AddPanel(Node* parent, std::string name, const PanelOptions& options);

struct LabelOptions {
  Vec2 at{};
  // A width alone: one line that shrinks to fit. With a height: wraps, then shrinks.
  Vec2 size{};
  std::string term;
  std::string text;  // What is not a term, such as a number.
  Role role = Role::Body;
  float fontSize = 0;  // The role's unless set.
  // These two also say which edge of the text lies at `at`.
  Align align = Align::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  Color tint = kWhite;
};
Text* AddLabel(Node* parent, std::string name, const LabelOptions& options);

// A title on a red ribbon. The ribbon is the text's parent.
struct RibbonOptions {
  Vec2 at{};
  Vec2 size{6, 1};
  std::string term;
};
Text* AddRibbon(Node* parent, std::string name, const RibbonOptions& options);

struct PictureOptions {
  Vec2 at{};
  Vec2 size{1, 1};
  Image picture;
  Fit fit = Fit::Contain;
  Color tint = kWhite;
};
Sprite* AddPicture(Node* parent, std::string name, const PictureOptions& options);

// A picture that fills a gold frame.
struct PortraitOptions {
  Vec2 at{};
  Vec2 size{2, 2};
  Image picture;
  bool round = false;
};
Sprite* AddPortrait(Node* parent, std::string name, const PortraitOptions& options);

// A soft round light, to put behind something precious. With rays it turns slowly.
struct HaloOptions {
  Vec2 at{};
  float size = 4;
  Color tint = theme::kGold;
  bool rays = false;
};
Sprite* AddHalo(Node* parent, std::string name, const HaloOptions& options);

Sprite* AddDivider(Node* parent, Vec2 at, float width);

// An icon and a number on a plate, such as the player's gems. The plate is the text's parent.
struct CounterOptions {
  Vec2 at{};
  Vec2 size{2.2f, 0.66f};
  Image icon;
  std::string text = "0";
};
Text* AddCounter(Node* parent, std::string name, const CounterOptions& options);

class ProgressBar : public Component {
 public:
  Sprite* fill = nullptr;
  Text* label = nullptr;  // In the middle; empty until it is set.

  // From 0 to 1.
  float Share() const { return fill->Fill(); }
  void SetShare(float share);
  Tween FillTo(float share, float seconds);
};

struct ProgressBarOptions {
  Vec2 at{};
  Vec2 size{4, 0.44f};
  float share = 0;
  Color tint = Color::Hex(0x62c04e);
};
ProgressBar* AddProgressBar(Node* parent, std::string name, const ProgressBarOptions& options);

// A number on a red disc, at the corner of a button. It is hidden at 0, as it is at first.
class CountBadge : public Component {
 public:
  Text* label = nullptr;

  void SetCount(int count);
};
CountBadge* AddBadge(Node* parent, std::string name, Vec2 at);

// Turns for as long as it lives.
Sprite* AddSpinner(Node* parent, std::string name, Vec2 at, float size = 1);

// A bubble above its neighbours, switched off. The bubble is the text's parent: make it the target
// of a ClickButtonInfo or a ClickToolTip.
struct TooltipOptions {
  Vec2 at{};
  Vec2 size{4, 1.4f};
  std::string term;
};
Text* AddTooltip(Node* parent, std::string name, const TooltipOptions& options);

}  // namespace sb::kit
