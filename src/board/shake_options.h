// How hard the screen shakes. The number is the strength.
#pragma once

#include "base/enums.h"

namespace sb {

enum class ShakeOptions { none = 0, tiny = 1, discreet = 2, small = 3, big = 5, huge = 8 };
BOOST_DESCRIBE_ENUM(ShakeOptions, none, tiny, discreet, small, big, huge)

}  // namespace sb
