// The curves that shape a tween.
#pragma once

#include "base/enums.h"

namespace sb {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

// Maps 0 to exactly 0 and 1 to exactly 1.
float ApplyEase(Ease ease, float t);

}  // namespace sb
