/*
 * Blends the tint from its value when the tween calls the outer function.
 */
#include "engine/draw/visual.h"

namespace sb {

Tween Visual::TintTo(Color target, float seconds) {
  return Tween(this, seconds, [this, target] {
    return [this, target, from = tint](float progress) { tint = Lerp(from, target, progress); };
  });
}

}  // namespace sb
