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
  tip->tipText = kit::AddLabel(
      tip->node, "Text", {.size = size - Vec2(0.5f, 0.3f), .role = Role::Ink, .fontSize = 0.36f});
  return tip;
}

VarorizTipScript* BuildVarorizTip(Node* parent, MascotInput input, float speechEnd) {
  constexpr Vec2 kMascotAt{-5.6f, -2.85f};
  constexpr float kSpeechStart = -3.1f;  // Beside the mascot.
  const Vec2 speechSize{std::min(speechEnd, kMascotSpeechEnd) - kSpeechStart, 2.2f};

  BuildScope scope;
  Node* root = AddTipRoot(parent, "VarorizTip");
  auto* tip = root->Add<VarorizTipScript>();
  if (input == MascotInput::Blocks) {
    kit::AddHitArea(root, "Blocker", {.size = kit::kBeyondTheView});
    tip->blocksPresses = true;
  }
  tip->bgLight = kit::AddPicture(root, "Dusk",
                                 {.at = {0, -2.1f},
                                  .size = {kit::View().size.x + 1, 6},
                                  .picture = "tips/dusk",
                                  .fit = Fit::Stretch});
  kit::AddHalo(tip->bgLight, "Light", {.at = kMascotAt + Vec2(0, 2.1f), .size = 7});
  tip->bg = kit::AddPicture(root, "Mascot",
                            {.at = kMascotAt, .size = {4, 4.4f}, .picture = "tips/mascot"});
  tip->textBg = kit::AddPanel(root, "Speech",
                              {.at = {kSpeechStart + speechSize.x / 2, -3.1f},
                               .size = speechSize,
                               .kind = PanelKind::Parchment});
  AddTail(tip->textBg, "Tail", {-speechSize.x / 2, 0}, -1);
  tip->tipText =
      kit::AddLabel(tip->textBg, "Text",
                    {.size = speechSize - Vec2(0.8f, 0.4f), .role = Role::Ink, .fontSize = 0.44f});
  return tip;
}

}  // namespace sb
