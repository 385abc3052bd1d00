// A text set in lines, in the units of its node and independent of the screen's pixels.
#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "engine/draw/type/text_styles.h"

namespace sb {

struct TextSetting {
  const TextLook& look;
  float size;
  Vec2 box;  // 0 is no limit.
  bool wraps;
  bool withMarkup;
  Align align;
  VerticalAlign verticalAlign;
};

struct TextLayout {
  struct Glyph {
    const Font* font;
    std::uint32_t id;
    std::size_t byteIndex;
    Color color;
    Vec2 pen;  // On the baseline.
  };

  const TextLook* look = nullptr;
  std::vector<Glyph> glyphs;
  Rect bounds;
  float size = 0;  // After shrinking.
};

TextLayout LayOutText(std::string_view text, const TextSetting& setting);

}  // namespace sb
