/*
 * Builds what surrounds a scene's menus: walls beside the view, a backdrop, a black fade and a
 * header. AddSceneFurniture adds the ResolutionManager first and then the pieces that are measured
 * with View. Sizes are read once, when a piece is built. The scene's fade is an ordinary shade
 * from AddShade, put on the top layer, and the header is added by a separate call.
 */
#include "menu/kit/furniture.h"

#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "engine/scene/stage.h"
#include "menu/kit/placement.h"
#include "menu/scene/cross_scene_manager.h"
#include "menu/scene/resolution_manager.h"

namespace sb::kit {
namespace {

constexpr float kSceneFadeSeconds = 0.4f;
constexpr float kHeaderHeight = 1.1f;

// A wall with a gold edge on either side of the view.
Node* BuildBorders(Node* parent) {
  Node* borders = parent->AddChild("Borders");
  borders->SetObjectLayer(kTopLayer);
  // One unit taller than the view, so that half a unit hangs over at the top and the bottom.
  const Vec2 size{kBeyondTheView.x, View().size.y + 1};
  for (const float side : {-1.0f, 1.0f}) {
    // Each wall's inner side lies exactly on this edge, since its centre is half a width further
    // out. The gold strip is 0.05 thick with its centre 0.03 out, so it too stays just outside the
    // view.
    const float edge = side * View().Max().x;
    AddPicture(borders, "Wall",
               {.at = {edge + side * size.x / 2, 0},
                .size = size,
                .picture = Sprite::Solid(),
                .fit = Fit::Stretch,
                .tint = theme::kNight})
        ->Add<Collider>(size);
    AddPicture(borders, "Edge",
               {.at = {edge + side * 0.03f, 0},
                .size = {size.y, 0.05f},
                .picture = "ui/divider",
                .fit = Fit::Stretch})
        ->SetRotation(90);
  }
  return borders;
}

}  // namespace

Rect View() { return ResolutionManager::UsableView(); }

SceneFurniture AddSceneFurniture(Node* root, const SceneOptions& options) {
  BuildScope scope;
  Node* adapters = root->AddChild("ScreenAdapter");
  auto* resolution = adapters->Add<ResolutionManager>();
  // The function itself is handed over; the borders are not built here.
  resolution->outOfBoundsPrefab = BuildBorders;
  adapters->Add<CamResAdapter>()->sceneCams = {Stage::MainCamera()};
  if (options.backAsksToQuit) root->AddChild("CrossSceneManager")->Add<CrossSceneManager>();

  Sprite* backdrop = AddBackdrop(root, "Backdrop", options.backdrop, options.brightness);
  Shade* fade = AddShade(root, "SceneFade", {.seconds = kSceneFadeSeconds, .layer = kTopLayer});
  fade->node->SetSortingLayer(SortingLayer::Interface);
  if (options.fadesIn) {
    // AddShade leaves the dimmer at an alpha of 0, so it must turn black before there is anything
    // to fade from.
    fade->SwitchBlack();
    fade->SwitchShade(false, true);
    // The scene can be used while it brightens.
    fade->blocker->enabled = false;
  }
  return {resolution, backdrop, fade};
}

Sprite* AddBackdrop(Node* parent, std::string name, Image picture, float brightness) {
  // With a margin for the camera's shakes.
  const Vec2 size = View().size + 0.4f;
  Sprite* backdrop = AddPicture(parent, std::move(name),
                                {.size = size,
                                 .picture = picture,
                                 .fit = Fit::Cover,
                                 .tint = {brightness, brightness, brightness}});
  backdrop->SetSortingLayer(SortingLayer::Background);
  backdrop->SetOrder(-100);
  AddPicture(backdrop, "Vignette", {.size = size, .picture = "ui/vignette", .fit = Fit::Stretch});
  return backdrop;
}

Shade* AddShade(Node* parent, std::string name, const ShadeOptions& options) {
  Node* root = AddHitArea(parent, std::move(name), {.size = kBeyondTheView}, options.onPress)->node;
  root->SetObjectLayer(options.layer);
  auto* collider = root->Get<Collider>();
  // Off while the shade is clear, or an unseen area larger than the view would swallow the
  // pointer.
  collider->enabled = false;

  auto* shade = root->Add<Shade>();
  shade->shade = AddPicture(
      root, "Dimmer",
      {.size = kBeyondTheView, .picture = Sprite::Solid(), .fit = Fit::Stretch, .tint = kBlack});
  shade->shade->SetAlpha(0);
  // Without blocksInput the shade is not given the collider. It then stays off, and onPress has
  // nothing to set it off.
  if (options.blocksInput) shade->blocker = collider;
  shade->onAlphaLevel = options.alpha;
  shade->defaultTimeToSwitch = options.seconds;
  return shade;
}

Node* AddHeader(Node* parent, const HeaderOptions& options) {
  const float width = View().size.x;
  // The bar is 1.4 high and sits 0.15 above this centre, so its lower edge is at 0.15 - 0.7 =
  // -0.55, exactly the header's lower edge.
  Node* header = AddGroup(parent, "Header", Top(0, kHeaderHeight / 2));
  // The bar's own ends and top edge lie outside the view.
  AddPanel(header, "Bar",
           {.at = {0, 0.15f},
            .size = {width + 0.6f, kHeaderHeight + 0.3f},
            .kind = PanelKind::Bar,
            .blocksInput = true});
  AddLabel(header, "Title",
           {.at = {0, 0.04f},
            .size = {6.5f, 0},
            .term = options.title,
            .role = Role::Title,
            .fontSize = 0.56f});
  // It is the target that counts: an action made from a message alone gets no back button.
  if (options.onBack.target) {
    AddButton(
        header, "Back",
        {.at = {0.75f - width / 2, 0.03f}, .kind = ButtonKind::Back, .onClick = options.onBack});
  }
  return header;
}

}  // namespace sb::kit
