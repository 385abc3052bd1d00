/*
 * Builds the node tree of the tutorial hand and puts the TutorialPointer on its root, replacing
 * some of the component's default timings and offsets.
 */
#include "menu/kit/kit.h"
#include "menu/tutorial/tutorial_pointer.h"

namespace sb {

TutorialPointer* BuildTutorialPointer(Node* parent) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "TutorialPointer");
  root->SetObjectLayer(kAboveShadeLayer);
  root->SetSortingLayer(SortingLayer::Interface);
  root->SetOrder(900);

  auto* pointer = root->Add<TutorialPointer>();
  pointer->clickAnim = Effect("tutorial/tap");
  pointer->waitBeforeClick = 0.6f;
  // With these offsets, pressing (0, 0) puts the middle of a right-hand pointer at (0.43, -0.52),
  // and of a left-hand one at (-0.43, -0.52).
  pointer->xOffset = 0.43f;
  pointer->yOffset = -0.52f;
  pointer->clickScaleFactor = 0.88f;
  pointer->moveDuration = 1.1f;

  // The fingertip is at the top of the picture, on its middle line.
  Node* hand = pointer->pointer = kit::AddGroup(root, "Hand");
  hand->SetOrder(1);
  pointer->bgLight = kit::AddHalo(hand, "Glow", {.at = {0, 0.2f}, .size = 2.8f});
  pointer->glove = kit::AddPicture(
      hand, "Glove", {.at = {0, 0.07f}, .size = {1.26f, 1.4f}, .picture = "tutorial/hand"});
  // Only the hand starts hidden. The root stays active, because disabling the component stops its
  // animation.
  hand->SetActive(false);
  return pointer;
}

}  // namespace sb
