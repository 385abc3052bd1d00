/*
 * Builds the frames of popups and keeps the open ones stacked. AddPopupFrame makes a shade and,
 * beside it, a switched-off root with panel, title and close button. Whenever that root is
 * enabled, the frame takes the level above the last shown one and derives its own order and the
 * shade's from it; disabling it takes it off the shared list and clears the shade.
 */
#include "menu/kit/popups.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "menu/kit/furniture.h"

namespace sb::kit {
namespace {

// The orders that one popup has to itself, half of them on either side of its own.
constexpr int kOrdersPerLevel = 10'000;

// Bottom to top.
std::vector<PopupFrame*> shownFrames;

// SetOrder counts from the parent, so the parent's world order is taken off first. The node must
// have a parent.
void SetWorldOrder(Node* node, int order) {
  node->SetOrder(order - node->Parent()->WorldOrder().order);
}

}  // namespace

void PopupFrame::Fit(PopupMenu* popup, PopupSound sound) {
  popup->shade = shade;
  popup->openPos = node->LocalPosition();
  popup->popupSound = sound;
  popup->audioSource = node->Add<AudioSource>();
}

void PopupFrame::OnEnabled() {
  // Built on the topmost level, not on the list's size: with levels 1, 2 and 3 shown and 2 closed,
  // the size would give 3 again, while this gives 4.
  level = shownFrames.empty() ? 1 : shownFrames.back()->level + 1;
  shownFrames.push_back(this);
  SetWorldOrder(node, level * kOrdersPerLevel);
  if (!shade) return;
  // Half a level down: popup 2 is at 20000 and its shade at 15000, which still covers popup 1 at
  // 10000.
  SetWorldOrder(shade->node, level * kOrdersPerLevel - kOrdersPerLevel / 2);
  shade->SwitchShade(true, true);
}

void PopupFrame::OnDisabled() {
  std::erase(shownFrames, this);
  if (shade) shade->SwitchShade(false, false);
}

void PopupFrame::OnDestroyed() {
  if (shade) shade->node->Destroy();
}

PopupFrame* AddPopupFrame(Node* parent, std::string name, const PopupOptions& options) {
  BuildScope scope;
  Shade* shade = AddShade(parent, name + "Shade", {.layer = kAboveShadeLayer});
  shade->node->SetSortingLayer(SortingLayer::Popup);

  Node* root = AddGroup(parent, std::move(name), options.at);
  root->SetActive(false);
  root->SetObjectLayer(kAboveShadeLayer);
  root->SetSortingLayer(SortingLayer::Popup);
  auto* frame = root->Add<PopupFrame>();
  frame->shade = shade;

  const Vec2 corner = options.size / 2.0f;
  AddPanel(root, "Shadow", {.size = options.size - 0.06f, .kind = PanelKind::Glow, .tint = kBlack});
  frame->panel =
      AddPanel(root, "Panel", {.size = options.size, .kind = options.kind, .blocksInput = true});
  if (options.titled || !options.title.empty()) {
    // A popup 8 wide gets a ribbon of 6.3; from 9.2 on it stays at 7.5.
    const float width = std::min(options.size.x - 1.7f, 7.5f);
    frame->title = AddRibbon(
        root, "Title", {.at = {0, corner.y - 0.12f}, .size = {width, 1}, .term = options.title});
  }
  if (Action onClose = options.onClose; !onClose.message.empty()) {
    if (!onClose.target) onClose.target = root;
    frame->closeButton = AddButton(
        root, "Close", {.at = corner - 0.2f, .kind = ButtonKind::Close, .onClick = onClose});
    // 2500 is above contents of lower order, yet below the 5000 at which the next popup's shade
    // begins.
    frame->closeButton->node->SetOrder(kOrdersPerLevel / 4);
  }
  return frame;
}

}  // namespace sb::kit
