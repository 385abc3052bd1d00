/*
 * Watches for the back key on each frame and opens or removes the quit popup.
 */
#include "menu/scene/cross_scene_manager.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "menu/match_context.h"
#include "menu/popups/exit_game_popup.h"

namespace sb {

void CrossSceneManager::OnCreated() {
  if (singletonManager) return node->Destroy();
  singletonManager = this;
}

void CrossSceneManager::OnFrame() {
  if (!Input::BackPressed()) return;
  // Comes before the test of the scene, so an open popup can be closed whatever the scene is.
  if (exitPopup) return exitPopup->Destroy();

  const CurrentScene scene = MatchContext::currentScene;
  if (scene == CurrentScene::DeckMenu || scene == CurrentScene::ShopMenu) return;
  exitPopup = BuildExitGamePopup(Stage::SceneRoot())->node;
}

}  // namespace sb
