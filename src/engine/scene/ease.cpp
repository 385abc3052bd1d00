/*
 * Shapes a tween's progress with a glm curve, picked from a table by the enumerator's value.
 */
#include "engine/scene/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace sb {
namespace {

using Curve = float (*)(const float&);

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    glm::linearInterpolation,  //
    glm::sineEaseIn,          glm::sineEaseOut,        glm::sineEaseInOut,
    glm::quadraticEaseIn,     glm::quadraticEaseOut,   glm::quadraticEaseInOut,
    glm::cubicEaseIn,         glm::cubicEaseOut,       glm::cubicEaseInOut,
    glm::quarticEaseIn,       glm::quarticEaseOut,     glm::quarticEaseInOut,
    glm::quinticEaseIn,       glm::quinticEaseOut,     glm::quinticEaseInOut,
    glm::exponentialEaseIn,   glm::exponentialEaseOut, glm::exponentialEaseInOut,
    glm::circularEaseIn,      glm::circularEaseOut,    glm::circularEaseInOut,
    glm::elasticEaseIn,       glm::elasticEaseOut,     glm::elasticEaseInOut,
    glm::backEaseIn,          glm::backEaseOut,        glm::backEaseInOut,
    glm::bounceEaseIn,        glm::bounceEaseOut,      glm::bounceEaseInOut};
// Catches an enumerator added without a curve, but not two curves in the wrong order.
static_assert(std::size(kCurves) == kEnumerators<Ease>.size());

}  // namespace

float ApplyEase(Ease ease, float t) {
  // glm defines these curves only from 0 to 1, and rounding may miss the ends, so both are
  // answered here: -0.2 gives 0 and 1.3 gives 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<int>(ease)](t);
}

}  // namespace sb
