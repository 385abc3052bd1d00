// Where the main menu shows its warlord. The views that take the figure over start from there.
#pragma once

#include "base/math.h"

namespace sb {

Rect WarlordStand();

}  // namespace sb
