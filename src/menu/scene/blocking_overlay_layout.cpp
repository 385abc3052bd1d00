/*
 * Builds the overlay's node with its three parts, a half transparent dimmer, a hit area and the
 * spinner, and hands them to the component. The first two reach beyond the view, so that no edge
 * stays uncovered.
 */
#include "menu/kit/kit.h"
#include "menu/scene/blocking_overlay.h"

namespace sb {

BlockingOverlay* BuildBlockingOverlay(Node* parent, bool dontDestroy) {
  BuildScope scope;
  Node* root = parent->AddChild("BlockingOverlay");
  root->SetObjectLayer(kTopLayer);
  root->SetSortingLayer(SortingLayer::Popup);

  auto* overlay = root->Add<BlockingOverlay>();
  // Set before OnCreated reads it to choose whether to keep the overlay.
  overlay->dontDestroy = dontDestroy;
  overlay->shade = kit::AddPicture(root, "Dimmer",
                                   {.size = kit::kBeyondTheView,
                                    .picture = Sprite::Solid(),
                                    .fit = Fit::Stretch,
                                    .tint = theme::kNight.WithAlpha(0.5f)});
  overlay->blockingCollider = kit::AddHitArea(root, "Blocker", {.size = kit::kBeyondTheView})->node;
  overlay->spinningIcon = kit::AddPicture(
      root, "Spinner", {.at = {0, -1.2f}, .size = {1.3f, 1.3f}, .picture = "ui/spinner"});
  return overlay;
}

}  // namespace sb
