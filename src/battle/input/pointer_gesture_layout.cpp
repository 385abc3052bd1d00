/*
 * Builds the visuals that a PointerGesture drives and hands them to its public fields. The gesture
 * itself sits on the manager's node, while the visuals hang under the given parent. The line and
 * the prompt start hidden, and the gesture shows them when needed.
 */
#include "battle/battle_manager.h"
#include "battle/input/aiming_line.h"
#include "battle/input/pointer_gesture.h"
#include "menu/kit/kit.h"
#include "menu/scene/shade.h"

namespace sb {
namespace {

constexpr int kAimOrder = 300;
constexpr int kAboveBackdropOrder = 1000;

AimingLine* BuildAimingLine(Node* parent) {
  Node* root = parent->AddChild("AimingLine");
  root->SetSortingLayer(SortingLayer::GameFX);
  root->SetOrder(kAimOrder);
  root->SetActive(false);

  auto* aim = root->Add<AimingLine>();
  // PointAt stretches the line by distance over height, so with a height of 4 a distance of 6
  // gives a scale of 1.5.
  aim->redLine = kit::AddPicture(
      root, "Line",
      {.size = {0.6f, 4}, .picture = Picture("battle/aim_line"), .fit = Fit::Stretch});
  aim->redCross = kit::AddPicture(root, "Cross",
                                  {.size = {1.3f, 1.3f}, .picture = Picture("battle/aim_cross")});
  return aim;
}

Text* BuildPrompt(Node* parent) {
  Sprite* plate = kit::AddPanel(parent, "TargetingPrompt",
                                {.size = {3.2f, 0.58f}, .kind = kit::PanelKind::Plate});
  plate->SetSortingLayer(SortingLayer::Interface);
  plate->SetOrder(kAimOrder);
  // StopAiming reads this flag to learn whether a target choice was open.
  plate->SetActive(false);
  return kit::AddLabel(plate, "Text", {.size = {2.9f, 0}, .role = Role::Label});
}

// It dims the ground only, so that the units to choose from stand out.
Shade* BuildGroundShade(Node* parent) {
  // Input has to pass through, because the press that chooses a unit comes while the shade is up.
  Shade* shade = kit::AddShade(parent, "InGameShade",
                               {.alpha = 0.6f, .layer = kDefaultLayer, .blocksInput = false});
  shade->node->SetSortingLayer(SortingLayer::Background);
  shade->node->SetOrder(kAboveBackdropOrder);
  return shade;
}

}  // namespace

PointerGesture* BuildPointerGesture(Node* parent, BattleManager* manager) {
  auto* gesture = manager->node->Add<PointerGesture>(manager);
  gesture->aim = BuildAimingLine(parent);
  gesture->targetingText = BuildPrompt(parent);
  gesture->inGameShade = BuildGroundShade(parent);
  return gesture;
}

}  // namespace sb
