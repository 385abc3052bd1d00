// The scenes that the game can load, by name.
#pragma once

#include <string>

#include "engine/scene/stage.h"

namespace sb {

SceneTable GameScenes();

// Where a run begins.
std::string OpeningScene();

}  // namespace sb
