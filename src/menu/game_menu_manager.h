// The controller of the "GameMenu" scene.
#pragma once

#include "engine/scene/component.h"
#include "menu/match_context.h"

namespace sb {

class GameMenuManager : public Component, public MatchContext {};

}  // namespace sb
