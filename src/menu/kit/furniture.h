// What every scene has: its fit to the screen, a backdrop, and the fade from and to black.
#pragma once

#include <string>

#include "menu/kit/buttons.h"
#include "menu/scene/shade.h"

namespace sb {
class ResolutionManager;
}

namespace sb::kit {

struct SceneOptions {
  Image backdrop;
  float brightness = 0.55f;  // Of the backdrop.
  bool fadesIn = true;       // From black, as the scene starts.
  bool backAsksToQuit = false;
};

struct SceneFurniture {
  ResolutionManager* resolution;
  Sprite* backdrop;
  Shade* fade;  // Above everything: SwitchBlackAnim before loading the next scene.
};

// The first call of every scene's layout.
SceneFurniture AddSceneFurniture(Node* root, const SceneOptions& options);

// A darkened landscape with a vignette that covers the view, behind everything.
Sprite* AddBackdrop(Node* parent, std::string name, Image picture, float brightness = 0.55f);

// Clear at first. What is to stay bright goes on kAboveShadeLayer.
struct ShadeOptions {
  float alpha = 0.7f;
  float seconds = 0.3f;
  int layer = kShadeLayer;
  bool blocksInput = true;  // While it is not clear.
  Action onPress;
};
Shade* AddShade(Node* parent, std::string name, const ShadeOptions& options = {});

// A bar 1.1 high along the top edge, with a title and, if bound, a button named "Back". Its node
// is at the bar's centre: add counters and buttons to it.
struct HeaderOptions {
  std::string title;  // A term.
  Action onBack;
};
Node* AddHeader(Node* parent, const HeaderOptions& options);

}  // namespace sb::kit
