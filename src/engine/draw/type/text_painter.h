// Draws laid-out text from the glyph atlas, at the size that it has on the screen.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/type/text_layout.h"

namespace sb {

// `share` of the glyphs, from the first on.
void PaintText(Canvas& canvas, const TextLayout& layout, Motion motion, Color tint, float share);

}  // namespace sb
