// The game's name under its six banners, which sway a little.
#pragma once

#include "base/math.h"

namespace sb {

class Node;

// About 9.5 wide and 4 high.
Node* AddGameLogo(Node* parent, Vec2 at);

}  // namespace sb
