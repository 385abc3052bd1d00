// The entries of content/art/text_styles/, and the typefaces of content/art/fonts/ that they use.
#pragma once

#include <string>

#include "base/fields.h"
#include "base/math.h"
#include "engine/asset_id.h"

namespace sb {

class Font;

// Lengths are shares of the type size.
struct TextLook {
  TextStyle base;
  std::string font = "serif";
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow{0, 0};
  Color shadowColor = kBlack.WithAlpha(0.6f);
  float lineHeight = 1.2f;
  SB_FIELDS(base, font, color, outline, outlineColor, shadow, shadowColor, lineHeight)

  // The style's own font if it has the letter, else the first fallback that does. Null only when
  // no font at all is installed.
  const Font* FontFor(char32_t letter, bool bold, bool italic) const;
};

// The empty style is "body". So is an unknown one, which is logged once.
const TextLook& FindTextStyle(TextStyle style);

}  // namespace sb
