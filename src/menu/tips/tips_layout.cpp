/*
 * Builds the two kinds of tip, a plain bubble and the mascot with its speech, each on a root that
 * stays switched off until it is shown. GuideMascot works out a layout for the mascot at the lower
 * left of the view, in the form that BuildVarorizTip takes.
 */
#include <algorithm>

#include "menu/kit/kit.h"
#include "menu/tips/varoriz_tip_script.h"

namespace sb {
namespace {

Node* AddTipRoot(Node* parent, std::string name) {
  Node* root = parent->AddChild(std::move(name));
  root->SetActive(false);
  root->SetObjectLayer(kAboveShadeLayer);
  root->SetSortingLayer(SortingLayer::Overlay);
  root->SetOrder(100);
  return root;
}

// Side is -1 for a left edge and 1 for a right one; it both pushes the tail outwards and mirrors
// it. Half of 0.56 less the shift of 0.18 leaves about 0.1 of the tail over the bubble.
Sprite* AddTail(Node* bubble, std::string name, Vec2 edge, float side) {
  Sprite* tail = kit::AddPicture(
      bubble, std::move(name),
      {.at = edge + Vec2(side * 0.18f, 0), .size = {0.56f, 0.6f}, .picture = "tips/tail"});
  tail->SetScale({side, 1});
  return tail;
}

}  // namespace

TutorialTipScript* BuildTutorialTip(Node* parent, std::string name, Vec2 size) {
  BuildScope scope;
  auto* tip = AddTipRoot(parent, std::move(name))->Add<TutorialTipScript>();
  tip->bg = kit::AddPanel(tip->node, "Bubble", {.size = size, .kind = PanelKind::Parchment});
  tip->leftArrow = AddTail(tip->node, "LeftArrow", {-size.x / 2, 0}, -1);
  tip->rightArrow = AddTail(tip->node, "RightArrow", {size.x / 2, 0}, 1);
  // The default bubble of 4.4 by 1.5 leaves 3.9 by 1.2 for the words.
  tip->tipText = kit::AddLabel(
      tip->node, "Text", {.size = size - Vec2(0.5f, 0.3f), .role = Role::Ink, .fontSize = 0.36f});
  return tip;
}

namespace {

constexpr float kGuideBandHeight = 2.8f;
constexpr float kViewBottom = -5;  // In the tip, at every shape.

}  // namespace

// The mascot is 2.7 tall and about 2.45 wide. In a view 16 wide, left is -7.85 and the speech
// starts near -5.15. The speech band and the dusk have no width here, because the builder takes
// the one from speechStart and speechEnd and the other from the view.
MascotLayout GuideMascot(float speechEnd) {
  constexpr float kHeight = kGuideBandHeight - 0.1f;
  constexpr Vec2 kMascotSize{kHeight * 400 / 440, kHeight};
  const float left = -kit::View().size.x / 2 + 0.15f;
  const float speechHeight = 1.5f;
  return {.mascot = {{left + kMascotSize.x / 2, kViewBottom + kHeight / 2 - 0.05f}, kMascotSize},
          .speechStart = left + kMascotSize.x + 0.25f,
          .speechEnd = speechEnd,
          .speechBand = {{0, kViewBottom + 0.15f + speechHeight / 2}, {0, speechHeight}},
          .fontSize = 0.4f,
          // From a little above the mascot's head, where it fades out, to beyond the bottom.
          .dusk = {{0, kViewBottom + kHeight / 2 + 0.2f}, {0, kHeight + 2.2f}}};
}

// This is in the view's coordinates, whereas GuideMascot's are the tip's own.
Rect GuideBand() {
  const Rect view = kit::View();
  return {{view.centre.x, view.Min().y + kGuideBandHeight / 2}, {view.size.x, kGuideBandHeight}};
}

VarorizTipScript* BuildVarorizTip(Node* parent, MascotInput input, const MascotLayout& layout) {
  // The layout's speechStart must lie left of this end, or the speech gets a negative width.
  const float speechEnd = std::min(layout.speechEnd, kMascotSpeechEnd);
  const Vec2 speechSize{speechEnd - layout.speechStart, layout.speechBand.size.y};
  const Vec2 mascotAt = layout.mascot.centre;

  BuildScope scope;
  Node* root = AddTipRoot(parent, "VarorizTip");
  auto* tip = root->Add<VarorizTipScript>();
  // The hit area takes presses beyond the tip's drawn parts, and the flag makes the tip claim
  // every point while it waits for a tap.
  if (input == MascotInput::Blocks) {
    kit::AddHitArea(root, "Blocker", {.size = kit::kBeyondTheView});
    tip->blocksPresses = true;
  }
  tip->bgLight = kit::AddPicture(root, "Dusk",
                                 {.at = layout.dusk.centre,
                                  .size = {kit::View().size.x + 1, layout.dusk.size.y},
                                  .picture = "tips/dusk",
                                  .fit = Fit::Stretch});
  // The halo's size follows the mascot's height: 2.7 gives 2.7 * 7 / 4.4, about 4.3.
  kit::AddHalo(tip->bgLight, "Light",
               {.at = mascotAt + Vec2(0, layout.mascot.size.y * 2.1f / 4.4f),
                .size = layout.mascot.size.y * 7 / 4.4f});
  tip->bg = kit::AddPicture(root, "Mascot",
                            {.at = mascotAt, .size = layout.mascot.size, .picture = "tips/mascot"});
  tip->textBg =
      kit::AddPanel(root, "Speech",
                    {.at = {layout.speechStart + speechSize.x / 2, layout.speechBand.centre.y},
                     .size = speechSize,
                     .kind = PanelKind::Parchment});
  // What the finished panel measures beyond the size asked for, so it can only be taken once the
  // panel exists.
  tip->speechOverhang = tip->textBg->Size() - speechSize;
  tip->speechTail = AddTail(tip->textBg, "Tail", {-speechSize.x / 2, 0}, -1);
  tip->tipText = kit::AddLabel(
      tip->textBg, "Text",
      {.size = speechSize - tip->speechMargin, .role = Role::Ink, .fontSize = layout.fontSize});
  return tip;
}

}  // namespace sb
