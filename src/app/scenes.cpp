#include "app/scenes.h"

namespace sb {

SceneTable GameScenes() {
  SceneTable scenes;

  // Starting and signing in.

  // The main menu.

  // The collection.

  // The shop.

  // The battle.

  // Developer tools.

  return scenes;
}

std::string OpeningScene() {
  const SceneTable scenes = GameScenes();
  for (const char* name : {"Intro", "LoginMenu", "GameMenu", "Battle"}) {
    if (scenes.contains(name)) return name;
  }
  return {};
}

}  // namespace sb
