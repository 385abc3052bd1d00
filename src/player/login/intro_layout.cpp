/*
 * Assembles the start-up scene: the shared services first, then the LoginManager with its sounds,
 * labels, embers and popup wired into its fields. The manager looks up the data manager and the
 * overlay in the scene when it starts, so both have to be built here.
 */
#include "device/device.h"
#include "menu/kit/kit.h"
#include "menu/scene/blocking_overlay.h"
#include "online/relay/network_custom_manager.h"
#include "player/login/game_logo.h"
#include "player/login/login_manager.h"
#include "player/player_data_manager.h"
#include "player/services/zubrano_api_behaviour.h"

namespace sb {

using kit::Role;

void BuildIntroScene(Node* root) {
  const auto scene =
      kit::AddSceneFurniture(root, {.backdrop = "landscape/marching_army", .backAsksToQuit = true});
  BuildPlayerDataManager(root);
  BuildBlockingOverlay(root);
  NetworkCustomManager::Build(root);
  root->AddChild("ZubranoAPI")->Add<ZubranoAPIBehaviour>();

  auto* intro = root->AddChild("LoginManager")->Add<LoginManager>();
  intro->shade = scene.fade;
  intro->audioSource = intro->node->Add<AudioSource>();
  // A second source of its own, so the title music can fade out without touching the interface
  // sounds.
  intro->fadingAudio = intro->node->Add<AudioSource>(AudioSource::Kind::Music);
  intro->music = Sound("music/title");
  // The area reaches beyond the view, so a click anywhere arrives. The handler is bound by name
  // and must be one that LoginManager::GetHandlers lists.
  kit::AddHitArea(root, "Screen", {{}, kit::kBeyondTheView}, {intro, "OnClick"});

  intro->fireAnim = root->AddChild<Particles>("Embers", Effect("menu/orcs"));
  AddGameLogo(root, {0, 2.75f});
  intro->progressText = kit::AddLabel(root, "Progress", {.role = Role::Number, .fontSize = 0.34f});
  // It stands on the spinner, which is drawn above the whole scene.
  intro->progressText->SetObjectLayer(kTopLayer);
  intro->progressText->SetSortingLayer(SortingLayer::Overlay);
  // The status and the tip share this place, because StopForPlayer hides the one when it shows the
  // other.
  const Vec2 belowSpinner = kit::Bottom(0, 2.25f);
  intro->messageText =
      kit::AddLabel(root, "Status", {.at = belowSpinner, .size = {12, 0}, .role = Role::Label});
  intro->fullTipText = kit::AddLabel(
      root, "Tip",
      {.at = belowSpinner, .size = {11, 1.8f}, .role = Role::Label, .fontSize = 0.46f});

  // The shortcut into the tutorial exists only on a developer's device.
  if (Device::Current().IsDeveloper()) {
    kit::AddButton(root, "JumpToTutorial",
                   {.at = kit::BottomRight(2, 0.8f),
                    .term = "MenuLogin/Intro/JumpToTutorial",
                    .onClick = {intro, "JumpToTutorial"}});
  }
  intro->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
}

}  // namespace sb
