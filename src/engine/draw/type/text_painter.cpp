/*
 * Draws laid-out text as one quad for each glyph with ink, in up to three passes: shadow, outline
 * and then the letters themselves. The constructor of TextPainter chooses one cut from the canvas
 * transform and the motion, and each pass draws with it. Upright text that is not scaling is cut
 * at its size on the screen; other text takes a bucket size and is stretched, which spares the
 * atlas a new cut for every small change.
 */
#include "engine/draw/type/text_painter.h"

#include <algorithm>

namespace sb {
namespace {

constexpr float kLargestHintedSize = 40;
constexpr float kSmallestBucket = 8;
// Small type is placed to a third of a pixel, which keeps its spacing even.
constexpr float kSmallTypePhases = 3;

// Two sizes to a doubling, for text that is slanted or changes its size.
float BucketAbove(float pixels) {
  // 20 pixels give 2 * log2 = 8.64, rounded up to 9, and 2 to the 4.5 is 23. The lower limit also
  // keeps zero out of the logarithm.
  return std::round(std::exp2(std::ceil(2 * std::log2(std::max(pixels, kSmallestBucket))) / 2));
}

class TextPainter {
 public:
  TextPainter(Canvas& canvas, const TextLayout& layout, Motion motion, float share)
      : canvas(canvas),
        layout(layout),
        glyphs(layout.glyphs.data(), static_cast<std::size_t>(Count(layout.glyphs) * share)) {
    const Transform& toPixels = canvas.ToPixels();
    const Vec2 em = PixelsPerUnit(toPixels) * layout.size;
    const float pixels = std::max(em.x, em.y);
    // Pixels count downwards, so a y axis below zero is text the right way up. Mirrored, turned or
    // unevenly stretched text is not plain.
    const bool isPlain = IsUpright(toPixels) && toPixels.xAxis.x > 0 && toPixels.yAxis.y < 0 &&
                         std::abs(em.x - em.y) < 0.1f && pixels <= GlyphAtlas::kLargestSize;
    if (isPlain && motion != Motion::Scaling) {
      // Sizes go in half pixels, 20.3 becoming 20.5. The texel axes keep their default here, one
      // texel to a pixel.
      cut.size = std::max(std::round(pixels * 2) / 2, 1.0f);
      cut.hinted = cut.size <= kLargestHintedSize;
      // Moving text is left unsnapped, or it would jump from pixel to pixel.
      snaps = motion == Motion::Still;
    } else {
      const float oversampling = motion == Motion::Scaling ? 1.0f : 1.2f;
      cut.size = std::min(BucketAbove(pixels * oversampling), GlyphAtlas::kLargestSize);
      const float unitsPerTexel = layout.size / cut.size;
      texelAxes = {toPixels.xAxis * unitsPerTexel, toPixels.yAxis * unitsPerTexel};
    }
  }

  // One pass over all the glyphs. `outline` and `offset` are shares of the type size.
  void Pass(float outline, Vec2 offset, auto colorOf) {
    GlyphCut passCut = cut;
    // Eighths are what the atlas key can tell apart. At size 20 an outline of 0.06 is 1.2 pixels
    // and becomes 1.25.
    passCut.outline = outline > 0 ? std::max(std::round(outline * cut.size * 8) / 8, 0.75f) : 0;
    const float phases = cut.hinted ? kSmallTypePhases : 1;
    Vec2 shift = canvas.ToPixels().ApplyToDirection(offset * layout.size);
    // A shadow lies at least a whole pixel off along each axis that it uses; the sign keeps an
    // unused axis at 0.
    if (snaps) shift = glm::sign(shift) * glm::max(glm::round(glm::abs(shift)), 1.0f);

    for (const TextLayout::Glyph& glyph : glyphs) {
      Transform place = texelAxes;
      place.origin = canvas.ToPixels().Apply(glyph.pen) + shift;
      if (snaps) {
        // In thirds, 10.4 becomes 10.333: the quad goes to pixel 10 and the remaining third is
        // rasterised into the glyph.
        const float x = std::round(place.origin.x * phases) / phases;
        place.origin = {std::floor(x), std::round(place.origin.y)};
        passCut.shift = x - place.origin.x;
      }
      const AtlasGlyph& image = canvas.glyphs.Get(*glyph.font, glyph.id, passCut);
      if (!image.page) continue;
      const Vec2 farCorner = image.corner + Vec2(image.size.x, -image.size.y);
      canvas.Draw(place, {image.corner, farCorner, image.uvFrom, image.uvTo}, image.page,
                  canvas.Ink(colorOf(glyph)));
    }
  }

 private:
  Canvas& canvas;
  const TextLayout& layout;
  std::span<const TextLayout::Glyph> glyphs;
  GlyphCut cut;
  Transform texelAxes{{1, 0}, {0, -1}};
  bool snaps = false;
};

}  // namespace

void PaintText(Canvas& canvas, const TextLayout& layout, Motion motion, Color tint, float share) {
  using Glyph = TextLayout::Glyph;
  const TextLook& look = *layout.look;
  const auto backing = [&](Color color) {
    // Takes the letter's alpha but not its colour, so a see-through letter has an equally faint
    // shadow and outline.
    return [=](const Glyph& glyph) {
      return (color * tint).WithAlpha(color.a * tint.a * glyph.color.a);
    };
  };
  TextPainter painter(canvas, layout, motion, std::clamp(share, 0.0f, 1.0f));
  // The shadow is grown by the outline too, so it has the shape of the outlined letter.
  if (look.shadow != Vec2(0)) painter.Pass(look.outline, look.shadow, backing(look.shadowColor));
  if (look.outline > 0) painter.Pass(look.outline, {0, 0}, backing(look.outlineColor));
  painter.Pass(0, {0, 0}, [&](const Glyph& glyph) { return glyph.color * tint; });
}

}  // namespace sb
